// Recipe parsing and synthesis of the game's sounds and music.
#include "tools/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

// Turns a recipe into WAV bytes in three steps: ParsePiece checks the sections and fills a Piece,
// Render mixes its voices into 16-bit samples, and EncodeWav puts a header in front of them. A
// voice's note text passes through ParseNotes, which cuts it into tokens, and ParseGroup, which
// expands repeats, so Render sees a flat list of frequencies and beats. Bad input is reported
// while parsing. Render repeats none of those checks and relies on them, for instance on a tempo
// and note lengths above zero, since it divides by both.
double NoteFrequency(const std::string& name, const content::Entry& where) {
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.empty() || name[0] < 'A' || name[0] > 'G') where.Fail("\"" + name + "\" is not a note");
  int semitone = kSemitone[name[0] - 'A'];
  size_t i = 1;
  if (i < name.size() && name[i] == '#')
    ++semitone, ++i;
  else if (i < name.size() && name[i] == 'b')
    --semitone, ++i;
  int octave = static_cast<int>(content::ParseInt(name.substr(i), 0, 9, where));
  // MIDI numbering, where C4 is 12 * 5 + 0 = 60. An accidental may cross the octave: Cb4 gives 59,
  // the same as B3.
  int midi = 12 * (octave + 1) + semitone;
  // Equal temperament around A4 = 69 = 440 Hz; C4 is nine semitones lower, about 261.6 Hz.
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Parses tokens from `pos` until a ")" or the end.
void ParseGroup(const std::vector<std::string>& tokens, size_t& pos, std::vector<Note>& out,
                const content::Entry& where) {
  while (pos < tokens.size()) {
    const std::string& t = tokens[pos];
    if (t == "(") {
      ++pos;
      std::vector<Note> group;
      // The nested call leaves pos on its closing token or at the end of the list, and the check
      // below tells the two apart.
      ParseGroup(tokens, pos, group, where);
      if (pos >= tokens.size() || tokens[pos].rfind(")", 0) != 0) where.Fail("a \"(\" without \")\"");
      int times = 1;
      if (tokens[pos].size() > 1) {
        if (tokens[pos][1] != '*') where.Fail("a group ends with \")\" or \")*N\"");
        times = static_cast<int>(content::ParseInt(tokens[pos].substr(2), 1, 64, where));
      }
      ++pos;
      // Repeats are copied out, so nested counts multiply: "((A4:1)*2)*3" adds six notes.
      for (int k = 0; k < times; ++k) out.insert(out.end(), group.begin(), group.end());
      continue;
    }
    // The closing token is not consumed here: the caller that opened the group reads its repeat
    // count, and ParseNotes takes a leftover one as unmatched.
    if (t[0] == ')') return;
    size_t colon = t.find(':');
    if (colon == std::string::npos) where.Fail("\"" + t + "\" is not NOTE:LENGTH");
    Note n;
    std::string name = t.substr(0, colon);
    // A rest keeps frequency 0; Render draws nothing for it but still moves on by its length.
    n.frequency = name == "-" ? 0 : NoteFrequency(name, where);
    n.beats = content::ParseNumber(t.substr(colon + 1), where);
    if (n.beats <= 0) where.Fail("a note needs a length above 0");
    out.push_back(n);
    ++pos;
  }
}

Wave WaveOf(const content::Entry& e) {
  if (e.value == "sine") return Wave::Sine;
  if (e.value == "square") return Wave::Square;
  if (e.value == "triangle") return Wave::Triangle;
  if (e.value == "saw") return Wave::Saw;
  if (e.value == "noise") return Wave::Noise;
  e.Fail("unknown wave \"" + e.value + "\"");
}

// Reads an optional number with inclusive bounds. The fallback is returned as it is, without the
// range check.
double Number(const content::Section& s, const char* key, double fallback, double lo, double hi) {
  const content::Entry* e = s.Find(key);
  if (!e) return fallback;
  double v = e->Number();
  if (v < lo || v > hi)
    e->Fail(std::string(key) + " must lie within " + std::to_string(lo) + ".." + std::to_string(hi));
  return v;
}

// A small deterministic generator, so the same recipe always gives the same noise.
struct Lcg {
  uint32_t state;
  // Drops the low eight bits, which repeat soonest in a generator of this kind, and maps the other
  // 24 to -1 up to just below 1. The unsigned multiplication is meant to wrap.
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1 << 24) * 2.0 - 1.0;
  }
};

// Loudness t seconds into a note held for `held` seconds. The release fades from the level reached
// at `held`, not from sustain, so short notes do not jump: with an attack of 0.1 and a note of
// 0.05 the fade starts at 0.5.
double Envelope(const Voice& v, double t, double held) {
  auto shape = [&](double u) {
    if (u < v.attack) return v.attack > 0 ? u / v.attack : 1.0;
    u -= v.attack;
    if (u < v.decay) return 1.0 - (1.0 - v.sustain) * (u / v.decay);
    return v.sustain;
  };
  if (t < held) return shape(t);
  double end = shape(held);
  double r = t - held;
  return r >= v.release ? 0.0 : end * (1.0 - r / v.release);
}

}  // namespace

std::vector<Note> ParseNotes(const content::Entry& where) {
  // Split on blanks, keeping "(" and ")..." as tokens of their own.
  std::vector<std::string> tokens;
  std::string cur;
  auto flush = [&] {
    if (!cur.empty()) tokens.push_back(cur);
    cur.clear();
  };
  for (size_t i = 0; i < where.value.size(); ++i) {
    char c = where.value[i];
    if (c == ' ' || c == '\t')
      flush();
    else if (c == '(') {
      flush();
      tokens.push_back("(");
    } else if (c == ')') {
      flush();
      // Left open instead of pushed, so that a following "*2" joins it as ")*2". After a blank,
      // "*2" would be a token of its own and fail as a note.
      cur = ")";
    } else
      cur.push_back(c);
  }
  flush();
  std::vector<Note> notes;
  size_t pos = 0;
  ParseGroup(tokens, pos, notes, where);
  if (pos != tokens.size()) where.Fail("a \")\" without \"(\"");
  return notes;
}

Piece ParsePiece(const std::vector<content::Section>& sections) {
  if (sections.empty() || (sections[0].kind != "sound" && sections[0].kind != "music"))
    throw content::SourceError("a recipe starts with a [sound NAME] or [music NAME] section");
  const content::Section& head = sections[0];
  head.CheckKeys({"tempo", "loops", "volume"}, false);
  Piece p;
  p.kind = head.kind;
  p.name = head.name;
  p.tempo = Number(head, "tempo", 60, 10, 400);
  // The fraction is cut off, so 2.9 plays two loops.
  p.loops = static_cast<int>(Number(head, "loops", 1, 1, 16));
  p.volume = Number(head, "volume", 0.7, 0.05, 1);
  for (size_t i = 1; i < sections.size(); ++i) {
    const content::Section& s = sections[i];
    if (s.kind != "voice") s.Fail("only [voice] sections follow the piece");
    s.CheckKeys({"wave", "notes", "attack", "decay", "sustain", "release", "slide", "vibrato", "vibratoRate",
                 "level"},
                false);
    Voice v;
    if (const content::Entry* e = s.Find("wave")) v.wave = WaveOf(*e);
    const content::Entry* notes = s.Find("notes");
    if (!notes) s.Fail("a voice needs notes");
    v.notes = ParseNotes(*notes);
    // The defaults of Voice double as fallbacks here, so an absent key leaves the field unchanged.
    v.attack = Number(s, "attack", v.attack, 0, 10);
    v.decay = Number(s, "decay", v.decay, 0, 10);
    v.sustain = Number(s, "sustain", v.sustain, 0, 1);
    v.release = Number(s, "release", v.release, 0.001, 10);
    v.slide = Number(s, "slide", 0, -48, 48);
    v.vibratoDepth = Number(s, "vibrato", 0, 0, 12);
    v.vibratoRate = Number(s, "vibratoRate", 5, 0.1, 30);
    v.level = Number(s, "level", 1, 0, 4);
    p.voices.push_back(std::move(v));
  }
  if (p.voices.empty()) head.Fail("a piece needs at least one [voice]");
  return p;
}

// Measures the length, adds all notes into a buffer of doubles, then scales and converts. Voices
// may sum beyond 1 on the way, because the peak is known only at the end.
std::vector<int16_t> Render(const Piece& piece) {
  const double beat = 60.0 / piece.tempo;
  const bool loop = piece.kind == "music";
  double longest = 0;
  for (const Voice& v : piece.voices) {
    double len = 0;
    for (const Note& n : v.notes) len += n.beats * beat;
    // Each voice repeats its own list back to back; a shorter voice falls silent early instead of
    // filling up the longest.
    longest = std::max(longest, len * piece.loops);
  }
  size_t body = static_cast<size_t>(std::ceil(longest * kSampleRate));
  double tail = 0;
  for (const Voice& v : piece.voices) tail = std::max(tail, v.release);
  // Music gets the body alone, so its tails must wrap. One second of sound with a release of 0.5
  // gets 44100 + 22050 + 1 samples.
  std::vector<double> mix(loop ? body : body + static_cast<size_t>(std::ceil(tail * kSampleRate)) + 1, 0.0);

  uint32_t seed = 1;
  for (const Voice& v : piece.voices) {
    // The fixed seeds keep output repeatable while giving each voice its own sequence. The state
    // runs on across notes and loops, so repeated noise notes differ.
    Lcg rng{seed++ * 2654435761u};
    double start = 0;
    for (int l = 0; l < piece.loops; ++l) {
      for (const Note& n : v.notes) {
        double held = n.beats * beat;
        if (n.frequency > 0) {
          size_t first = static_cast<size_t>(std::llround(start * kSampleRate));
          size_t count = static_cast<size_t>(std::ceil((held + v.release) * kSampleRate));
          double phase = 0, hold = 0;
          // Phase is summed sample by sample because slide and vibrato change the frequency;
          // computing it as f * t would make the wave jump.
          for (size_t k = 0; k < count; ++k) {
            double t = double(k) / kSampleRate;
            // The glide is even in semitones and stays at its end during the release: a slide of
            // 12 doubles the frequency by t = held.
            double f = n.frequency * std::pow(2.0, v.slide * std::min(t / held, 1.0) / 12.0);
            if (v.vibratoDepth > 0)
              f *= std::pow(2.0, v.vibratoDepth * std::sin(2 * std::numbers::pi * v.vibratoRate * t) / 12.0);
            double before = phase;
            phase += f / kSampleRate;
            phase -= std::floor(phase);
            double s = 0;
            switch (v.wave) {
              case Wave::Sine:
                s = std::sin(2 * std::numbers::pi * phase);
                break;
              case Wave::Square:
                s = phase < 0.5 ? 0.6 : -0.6;
                break;
              case Wave::Triangle:
                s = 4 * std::abs(phase - 0.5) - 1;
                break;
              case Wave::Saw:
                s = 0.7 * (2 * phase - 1);
                break;
              case Wave::Noise:
                // A new value every half cycle: the note's pitch sets the grain.
                if (k == 0 || phase < before || (before < 0.5 && phase >= 0.5)) hold = rng.Next();
                s = hold;
                break;
            }
            size_t at = first + k;
            if (at >= mix.size()) {
              if (!loop) break;
              // Release tails of the last notes land on the first samples, where the next pass of
              // the loop will play them.
              at %= mix.size();
            }
            mix[at] += s * Envelope(v, t, held) * v.level;
          }
        }
        // The release is not counted, so it overlaps the next note.
        start += held;
      }
    }
  }
  double peak = 0;
  for (double s : mix) peak = std::max(peak, std::abs(s));
  // The loudest sample lands on volume, and quiet mixes are raised too, so voice levels matter
  // only relative to each other. Silence gets gain 0 instead of a division by zero.
  double gain = peak > 0 ? piece.volume / peak : 0;
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    out[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * gain, -1.0, 1.0) * 32767));
  }
  return out;
}

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> b;
  b.reserve(44 + samples.size() * 2);
  auto put = [&](uint32_t v, int bytes) {
    // Low byte first, as RIFF requires: 44100 in four bytes is 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
  };
  uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes plus the data.
  put(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kSampleRate, 4);
  put(kSampleRate * 2, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(data, 4);
  // The unsigned cast keeps the two's complement bits, so -1 is written as FF FF.
  for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
  return b;
}

}  // namespace sound
