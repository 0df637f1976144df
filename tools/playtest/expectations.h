// Expectations that feature code adds to the harness, each group in a file
// of its own: true when the command is one of the group's (failure then
// says what did not hold, empty when it held).
#pragma once

#include <string>

#include "tools/playtest/script.h"

namespace playtest {

bool CheckJournalExpectation(const Command& c, std::string& failure);

}  // namespace playtest
