#pragma once

#include <QIcon>

// The application's icon, with an image drawn for each of its sizes from 16 to 512 px (the
// :/icons/tovrin-<size>.png resources). Needs a QGuiApplication to be drawn, not to be made.
QIcon AppIcon();
