#pragma once

#include <string>

#include "SeededRandom.h"

namespace tovrin::corpus {

// How one page is laid out. Real logs come from different tool versions and settings, so the
// same data appears compact or indented, with LF or CRLF, with the data dump in the head or at
// the end of the body, and with other script elements before it.
struct PageStyle {
    enum class JsonLayout { Compact, PropertyPerLine, FullyIndented };
    enum class DumpForm { Normal, Missing, Unclosed };

    JsonLayout jsonLayout = JsonLayout::Compact;
    std::string indentUnit = "  ";
    std::string newline = "\n";
    std::string language = "en";
    std::string charset = "utf-8";
    bool dumpInHead = false;
    bool externalScript = false;     // <script src="..."></script> before the dump
    bool inlineScript = false;       // an inline script with another id before the dump
    bool settingsJsonScript = false; // another application/json script before the dump
    bool dumpExtraAttribute = false; // an attribute after type="application/json"
    bool inlineCellStyles = false;   // style attributes on every cell, as older tool versions write
    DumpForm dumpForm = DumpForm::Normal;

    static PageStyle Draw(SeededRandom& random);
};

}  // namespace tovrin::corpus
