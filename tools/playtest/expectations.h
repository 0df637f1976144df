// Expectations (and the few set-up commands) that feature code adds to the
// harness, each group in a file of its own. A Check...Expectation routine
// is true when the command is one of its group's; failure then says what
// did not hold (empty when it held).
#pragma once

#include <string>

#include "tools/playtest/script.h"

namespace playtest {

bool CheckJournalExpectation(const Command& c, std::string& failure);
bool CheckCatalogExpectation(const Command& c, std::string& failure);
// The NPC editor's: the developer mode of the next start and the story's NPC names.
bool CheckNpcEditorExpectation(const Command& c, std::string& failure);
bool CheckTradeExpectation(const Command& c, std::string& failure);
// The quest states, switches and job of the character in play.
bool CheckQuestExpectation(const Command& c, std::string& failure);
// Counts kills of a mob template for the trackers and the kill counts (and
// the map's kill target), without the experience, drops or respawn of a
// fight.
void CountKills(int mobId, int count);
// The jump-quest climber.
bool CheckMovesExpectation(const Command& c, std::string& failure);
// The node count of the current map's spawn record.
bool CheckFootholdExpectation(const Command& c, std::string& failure);
// Opens a book in the reader the way using its book item does.
void OpenBook(int book);

// The reward popup's commands (a reward given as an outcome gives it, the
// outcome's end) and its expectations (the lines it lists).
bool CheckPanelExpectation(const Command& c, std::string& failure);

// The hair tables the chibi manager tunes.
bool CheckChibiExpectation(const Command& c, std::string& failure);

// The books of the book table held now.
bool CheckBookExpectation(const Command& c, std::string& failure);

}  // namespace playtest
