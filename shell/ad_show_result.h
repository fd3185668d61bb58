// How a video ad ended, written to the log in the game's words.
#pragma once

#include "platform/services/video_ad_service.h"

// Logs the outcome (a failure as an error); true when the video played to its end.
bool LogShowResult(platform::ShowResult result);
