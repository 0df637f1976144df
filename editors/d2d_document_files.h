// Module d2d, its file exchange: single dialogue documents written to and
// read from ".raw" (the document record) and ".txt" (its plain characters)
// files, single NPCs to and from ".npc" files, and what those share: the
// chosen name checked and made a path, a bounded whole-record read, and the
// editor's report of a refused file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/codec.h"
#include "engine/d2d_file_dialog.h"
#include "story/npc_records.h"

namespace d2d {

// The two forms of a document file.
enum class DocumentForm { Binary, Text };

// The form a chosen name asks for: its last four characters, upper-cased,
// ".TXT" or ".RAW"; otherwise the chosen filter decides, the second (text)
// appending ".txt" to the name and any other ".raw".
DocumentForm ChooseDocumentForm(std::string& name, int32_t filter);
// The text form of a document: its characters line by line, each line ended
// by CR LF; link, option-marker and command-button cells are left out and a
// line break ends a line (so the first, the document's own, gives an empty
// line); the last line only when it holds characters.
std::vector<uint8_t> DocumentTextBytes(const Document& doc);
// The cells a text file inserts: byte 1 a line break, 32..126 a plain cell
// of style 0, every other byte (line ends included) nothing.
std::vector<Cell> CellsFromText(const std::vector<uint8_t>& bytes);

// The largest file an import reads.
inline constexpr size_t kMaxImportBytes = size_t{32} << 20;

// Reads a whole file of at most kMaxImportBytes; false with the reason.
bool ReadImportFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& why);
// Decodes bytes that hold exactly one record: false with the reason when
// they are cut short or damaged, or when bytes follow the record.
template <class R>
bool DecodeWholeRecord(const std::vector<uint8_t>& bytes, R& out, std::string& why) {
  codec::Reader r(bytes);
  R read{};
  r(read);
  if (!r.ok()) {
    why = "the file is cut short or damaged (" + r.error() + ")";
    return false;
  }
  if (r.remaining() != 0) {
    why = "the file holds " + std::to_string(r.remaining()) + (r.remaining() == 1 ? " byte" : " bytes") +
          " after the record";
    return false;
  }
  out = std::move(read);
  return true;
}

// The dialog's answer trimmed: empty (nothing to do) when cancelled or blank.
std::string ChosenFileName(const FileDialogAnswer& answer);
// Whether the final name (with the extension the operation adds) may name a
// file of the program's folder; when not, the author is told why.
bool FileNameUsable(const std::string& name);
// The path of a checked file name in the program's folder.
std::string ProgramFilePath(const std::string& name);
// Tells the author why a file was not written or read: a message box (on
// standard error when there is no window).
void ReportFileProblem(const std::string& text);
// Writes bytes as a whole file of the program's folder (a temporary file
// renamed into place, so no older tail remains); false after a report.
bool WriteProgramFile(const std::string& name, const std::vector<uint8_t>& bytes);
// The same for a record's bytes.
template <class R>
bool WriteRecordFile(const std::string& name, const R& record) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!codec::Encode(record, bytes, &why)) {
    ReportFileProblem(name + " was not written: " + why);
    return false;
  }
  return WriteProgramFile(name, bytes);
}

// IMPORT and EXPORT of the NPC editor's NPC page, on the selected NPC.
void ImportNpc(Npc& target);
void ExportNpc(const Npc& npc);
// Gives each entry of a read NPC whose quest id the NPC table already uses
// (or an entry renumbered before it now uses) the lowest positive id used by
// neither, and points the record's follow-ups, quest jumps, RUN commands and
// GIVE arguments that named a renumbered id at its new one. Entries without
// a quest (id 0) keep it. False, with the record unchanged, when no id is left.
bool RenumberImportedQuestIds(Npc& read);

}  // namespace d2d
