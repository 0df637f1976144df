// Dialogue documents exchanged with files: the ".raw" and ".txt" forms, the
// document editor's IMPORT and EXPORT, and the checked names, bounded reads
// and reports that the NPC files share.
#include "editors/d2d_document_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "editors/d2d_document_editor.h"
#include "engine/core.h"
#include "engine/engine_loader.h"
#include "story/npc.h"

namespace d2d {

namespace {

const std::vector<FileFilter> kDocumentFilters{{"Raw (*.raw)", "*.raw"}, {"Txt Files (*.txt)", "*.txt"}};

// Inserts the cells of a text file at the caret, each after the cursor with
// the cursor moving onto it; a file that would pass the editor's cell limit
// inserts nothing.
void InsertTextCells(Document& doc, const std::string& name, const std::vector<Cell>& cells) {
  if (int64_t{doc.cells.count()} + static_cast<int64_t>(cells.size()) > kMaxDocumentCells) {
    ReportFileProblem(name + " was not imported: the document would pass " +
                      std::to_string(kMaxDocumentCells) + " characters");
    return;
  }
  for (const Cell& c : cells) {
    if (!InsertCellAfterCursor(doc)) return;
    doc.cells[documentCursor] = c;
  }
}

// Puts a whole document read from a file in place of the edited one; the
// entry takes the file's name (without folder and extension) as its title,
// and the cursor and page are brought inside the new document.
void PlaceReadDocument(Document& doc, const std::string& name, Document&& read) {
  doc = std::move(read);
  npc::SetEditorEntryTitle(name.substr(0, name.size() - 4));
  documentCursor = std::clamp(documentCursor, 0, std::max(0, doc.cells.count() - 1));
  documentPage = static_cast<int16_t>(std::clamp<int32_t>(documentPage, 0, std::max(0, doc.PageCount() - 1)));
  npc::RepairEntryPages();
}

// A name as a message may show it: control characters as "?", and a long
// one cut with "...".
std::string Shown(const std::string& name) {
  std::string out = name.size() > 60 ? name.substr(0, 57) + "..." : name;
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127) c = '?';
  }
  return out;
}

}  // namespace

DocumentForm ChooseDocumentForm(std::string& name, int32_t filter) {
  std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : name;
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (tail == ".TXT") return DocumentForm::Text;
  if (tail == ".RAW") return DocumentForm::Binary;
  if (filter == 2) {
    name += ".txt";
    return DocumentForm::Text;
  }
  name += ".raw";
  return DocumentForm::Binary;
}

std::vector<uint8_t> DocumentTextBytes(const Document& doc) {
  std::vector<uint8_t> out;
  std::vector<uint8_t> line;
  auto endLine = [&] {
    out.insert(out.end(), line.begin(), line.end());
    out.push_back('\r');
    out.push_back('\n');
    line.clear();
  };
  for (const Cell& c : doc.cells) {
    if (c.attribute == CellAttr::Link || c.attribute == CellAttr::OptionMarker ||
        c.attribute == CellAttr::CommandButton)
      continue;
    if (c.attribute == CellAttr::LineBreak) {
      endLine();
      continue;
    }
    // A glyph past the last character a byte holds (an icon number above
    // 223) has no character of its own.
    const int32_t code = c.glyph + 32;
    line.push_back(code <= 255 ? static_cast<uint8_t>(code) : static_cast<uint8_t>('?'));
  }
  if (!line.empty()) endLine();
  return out;
}

std::vector<Cell> CellsFromText(const std::vector<uint8_t>& bytes) {
  std::vector<Cell> cells;
  for (uint8_t b : bytes) {
    if (b == 1)
      cells.push_back(Cell{0, CellAttr::LineBreak});
    else if (b >= 32 && b <= 126)
      cells.push_back(Cell{static_cast<uint8_t>(b - 32), 0});
  }
  return cells;
}

bool ReadImportFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& why) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  struct stat st {};
  if (!f || fstat(fileno(f.get()), &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "the file cannot be read";
    return false;
  }
  if (static_cast<uintmax_t>(st.st_size) > kMaxImportBytes) {
    why = "the file is larger than " + std::to_string(kMaxImportBytes >> 20) + " MB";
    return false;
  }
  // The size is checked again while reading: the file may grow meanwhile.
  std::vector<uint8_t> read(static_cast<size_t>(st.st_size) + 1);
  const size_t n = std::fread(read.data(), 1, read.size(), f.get());
  if (std::ferror(f.get()) || n > static_cast<size_t>(st.st_size)) {
    why = std::ferror(f.get()) ? "the file cannot be read" : "the file changed while it was read";
    return false;
  }
  read.resize(n);
  bytes = std::move(read);
  return true;
}

std::string ChosenFileName(const FileDialogAnswer& answer) {
  return answer.chosen ? TrimChosenName(answer.name) : std::string();
}

bool FileNameUsable(const std::string& name) {
  const std::string problem = FileNameProblem(name);
  if (problem.empty()) return true;
  ReportFileProblem("\"" + Shown(name) + "\" was not used: " + problem);
  return false;
}

void ImportDocument(Document& doc) {
  const FileDialogRequest request{false, "Open Text/Raw File", kDocumentFilters, ProgramFolder(), ""};
  const FileDialogAnswer answer = ShowFileDialog(request);
  std::string name = ChosenFileName(answer);
  if (name.empty()) return;
  const DocumentForm form = ChooseDocumentForm(name, answer.filter);
  if (!FileNameUsable(name)) return;
  const std::string path = ProgramFilePath(name);
  if (!EngineLoader::FileExists(path)) return;
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadImportFile(path, bytes, why)) {
    ReportFileProblem(name + " was not imported: " + why);
    return;
  }
  if (form == DocumentForm::Text) {
    InsertTextCells(doc, name, CellsFromText(bytes));
    return;
  }
  Document read;
  if (!DecodeWholeRecord(bytes, read, why)) {
    ReportFileProblem(name + " was not imported: " + why);
    return;
  }
  PlaceReadDocument(doc, name, std::move(read));
}

void ExportDocument(Document& doc) {
  const FileDialogRequest request{true, "Save Text/Raw File", kDocumentFilters, ProgramFolder(),
                                  npc::GetEditorEntryTitle()};
  const FileDialogAnswer answer = ShowFileDialog(request);
  std::string name = ChosenFileName(answer);
  if (name.empty()) return;
  const DocumentForm form = ChooseDocumentForm(name, answer.filter);
  if (!FileNameUsable(name)) return;
  if (form == DocumentForm::Text)
    WriteProgramFile(name, DocumentTextBytes(doc));
  else
    WriteRecordFile(name, doc);
}

bool WriteProgramFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::string why;
  if (codec::WriteFileAtomic(ProgramFilePath(name), bytes, &why)) return true;
  ReportFileProblem(name + " was not written: " + why);
  return false;
}

std::string ProgramFilePath(const std::string& name) {
  return ProgramFolder() + name;
}

void ReportFileProblem(const std::string& text) {
  core::CriticalMessage(text);
}

}  // namespace d2d
