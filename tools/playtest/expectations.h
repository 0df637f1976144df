// Expectations (and the few set-up commands) that feature code adds to the
// harness, each group in a file of its own. A Check...Expectation routine
// is true when the command is one of its group's; failure then says what
// did not hold (empty when it held).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/platform.h"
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
// The file dialogs: the game's dialogs are answered from the queued
// "dialog" commands, typed into its prompt through `push`; `shot` saves the
// prompt's last frame when one was asked for, `fail` reports a dialog that
// opened with no answer queued. The files and records exchanged are checked
// by "expect file" and "expect entry" (the documents by the editor's "expect document").
using DialogEvents = std::function<void(platform::EventKind, int32_t)>;
using DialogShot = std::function<void(const std::string&)>;
using DialogFailure = std::function<void(const std::string&)>;
void InstallDialogAnswers(DialogEvents push, DialogShot shot, DialogFailure fail);
bool CheckFileExpectation(const Command& c, std::string& failure);
// The scene commands of a page of an NPC entry's document.
bool CheckPageCommandExpectation(const Command& c, std::string& failure);

}  // namespace playtest
