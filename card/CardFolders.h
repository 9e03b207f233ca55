#pragma once
// The card's recording folders: where each type of recording lies under the card root and
// the type code its names carry, and how a folder is searched.
#include "platform/base/String.h"

struct RecordingType {
  const wchar_t* folder;  // directly under the card root
  const wchar_t* code;    // at characters 16 to 18 of its recordings' names
};

constexpr RecordingType kNormalRecordings = {L"Driving", L"NOR"};
constexpr RecordingType kEventRecordings = {L"Event", L"EVT"};
constexpr RecordingType kMotionRecordings = {L"Parking", L"MOT"};

// The pattern CFileFind searches a folder with.
CString RecordingSearchPattern(const CString& folder);
