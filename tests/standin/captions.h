#pragma once
// Caption files for an episode: WebVTT in Hungarian and English and an English SRT, each with 10 to 20
// cues spread over the length of the stand-in's video. The same title and episode give the same file.

#include "catalog.h"

#include <QByteArray>

namespace standin {

enum class CaptionKind { HungarianVtt, EnglishVtt, EnglishSrt };

QByteArray captionFile(const Title &title, int episode, CaptionKind kind, double videoSeconds);

} // namespace standin
