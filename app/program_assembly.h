// The one assembly of the whole program: the editor's commands, the print run's steps and the
// work of the layers above the core, each wired to the part of the program that does it.
#pragma once

#include "core/upper_layers.h"
#include "entry/editor_commands.h"

namespace kelvra::app {

entry::EditorCommands ProgramEditorCommands();

// The layers above the core as the program runs them: the form editor with those commands.
core::UpperLayers ProgramUpperLayers();

}  // namespace kelvra::app
