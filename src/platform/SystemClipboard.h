#pragma once

#include "platform/Clipboard.h"

// The clipboard of the running platform, through QGuiApplication::clipboard(). Without a
// QGuiApplication there is no clipboard, and nothing is copied.
class SystemClipboard : public Clipboard {
public:
    void SetText(const QString& text) override;
};
