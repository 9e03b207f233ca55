#pragma once
// The converter writes each camera into a hidden part file beside its output. The part
// takes the output's name only once its conversion is done and the part is a whole AVI
// file, so that an earlier output stays as it was through a failed or stopped split, and
// nothing half-written ever carries the output's name.
#include "platform/base/String.h"

// A new, empty part beside `output`, with the output's extension, which the converter reads
// as the format to write; "" when none can be made.
CString BeginSplitPart(const CString& output);

// An AVI file whose RIFF chunk is all there: a converter that could not finish leaves it
// shorter than its header says, or leaves the size unwritten.
bool IsWholeAvi(const CString& path);

// Moves a whole part onto `output`, replacing an earlier file. False when the part is not
// whole or cannot be moved; it is deleted then. The part is forgotten either way.
bool KeepSplitPart(CString& part, const CString& output);

// Deletes the part, when there is one, and forgets it.
void DropSplitPart(CString& part);
