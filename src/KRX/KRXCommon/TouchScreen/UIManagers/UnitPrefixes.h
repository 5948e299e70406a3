#pragma once
// The unit-name prefixes the engine clients put in front of the names of the
// objects they find: the mix rack's and the surface's, each empty while that
// unit's discovery object does not exist (the unit runs in this process).
namespace UnitPrefixes {
const char* StageBox();
const char* Surface();
} // namespace UnitPrefixes
