// The editor's commands as the whole program has them: those whose work exists are wired to
// it, the others stay unset until their parts are built.
#pragma once

#include "core/upper_layers.h"
#include "entry/editor_commands.h"

namespace kelvra::entry {

EditorCommands ProgramEditorCommands();

// The layers above the core as the program runs them: the form editor with those commands.
core::UpperLayers ProgramUpperLayers();

}  // namespace kelvra::entry
