// A small synthesiser for the game's sounds and music: voices of simple
// waves with envelopes playing note lists, mixed and normalised.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentc/source_text.h"

namespace sound {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Note {
  double frequency = 0;  // 0 for a rest
  double beats = 0;
};

struct Voice {
  Wave wave = Wave::Square;
  std::vector<Note> notes;
  double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;  // seconds, level
  double slide = 0;                                                    // semitones of glide over each note
  double vibratoDepth = 0;                                             // semitones
  double vibratoRate = 5;                                              // Hz
  double level = 1;
};

struct Piece {
  std::string kind;  // "sound" or "music"
  std::string name;
  double tempo = 60;  // beats a minute
  int loops = 1;
  double volume = 0.7;  // peak of the mix
  std::vector<Voice> voices;
};

// A note list: "C4:1 E4:0.5 -:0.5 (G4:0.25 A4:0.25)*2"; sharps "#", flats "b".
std::vector<Note> ParseNotes(const content::Entry& where);
// A recipe file's sections: one [sound NAME] or [music NAME], then [voice] sections.
Piece ParsePiece(const std::vector<content::Section>& sections);
// The mixed samples. Music wraps its release tails to the start so that it
// loops without a seam; a sound keeps its tails.
std::vector<int16_t> Render(const Piece& piece);
// A 16-bit mono PCM WAV file.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples);

}  // namespace sound
