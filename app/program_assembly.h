// The one assembly of the whole program: the editor's commands, the print run's steps and the
// work of the layers above the core, each wired to the part of the program that does it.
#pragma once

#include "core/upper_layers.h"
#include "entry/editor_commands.h"
#include "print/print_menu.h"

namespace kelvra::app {

// Every hook the layers above the core hand down, as the program runs them.
struct ProgramHooks {
  // The form editor's commands.
  entry::EditorCommands editor;
  // The steps of a print run over saved returns and of its menu.
  print::PrintRunSteps printRun;
  // The work the core's menus start: the form editor with those commands, the load, the file
  // utilities and the print run.
  core::UpperLayers upper;
};

// Builds the whole program's hooks, every one set; a command whose function this version does
// not have yet says so on the message line (NotAvailable).
ProgramHooks AssembleProgram();

// The hooks the System of every run receives: the screen program, key-script runs and the
// commands for scripts.
core::UpperLayers ProgramUpperLayers();

// What a command whose function this version does not have yet does: "Not available in this
// version." on the message line.
void NotAvailable(core::System& sys);

}  // namespace kelvra::app
