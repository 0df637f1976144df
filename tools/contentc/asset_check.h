// The check after the content build: every table file decodes with the
// game's record reader, and every asset a table names exists.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace content {

// The file that an asset name (with "\" or "/", any case) names under root,
// tried with each extension in turn; resolved component by component
// without regard to case, as the game does. Names that would leave the
// folder ("..", absolute paths, drive prefixes) resolve to nothing.
std::optional<std::string> ResolveAsset(const std::string& root, const std::string& name,
                                        const std::vector<std::string>& extensions);

struct CheckOptions {
  std::string dataDir;
  std::string devDir;
  // Until the picture generators are part of the build, missing pictures are
  // reported as notes instead of problems.
  bool picturesOptional = false;
};

struct CheckReport {
  std::vector<std::string> problems;
  std::vector<std::string> notes;
};

CheckReport CheckContent(const CheckOptions& options);

// Reports names within one folder under root that differ only in case: the
// game finds its assets without regard to case, so such a pair leaves it to
// chance which of the two a name reaches.
void CheckCaseClashes(const std::string& root, CheckReport& report);

}  // namespace content
