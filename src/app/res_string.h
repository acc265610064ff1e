#pragma once

// The text of a string resource. The text lives in one of the calling thread's ten slots, used in
// turn, so it stays valid through the next nine calls; callers may hold up to ten loaded texts at
// once. A missing or empty resource gives "Unable to Load Resource String" and leaves the slot as
// it was.
const char* LoadResString(unsigned id);
