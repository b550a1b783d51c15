/*
 * Draws each layout option of one page on its own from the generator. charset and dumpForm are not
 * drawn and keep their defaults.
 */
#include "PageStyle.h"

namespace tovrin::corpus {

PageStyle PageStyle::Draw(SeededRandom& random) {
    static const char* const kIndentUnits[] = {" ", "  ", "    ", "\t"};
    // Repeated entries weigh double: "en" and "de" each come up 2 times in 6, "fr" and "ja" 1 time
    // in 6.
    static const char* const kLanguages[] = {"en", "en", "de", "de", "fr", "ja"};
    PageStyle style;
    const double layoutRoll = random.Unit();
    // One roll splits 50/30/20: below 0.5 gives Compact, 0.5 up to 0.8 gives PropertyPerLine, and
    // the rest gives FullyIndented.
    style.jsonLayout = layoutRoll < 0.5    ? JsonLayout::Compact
                       : layoutRoll < 0.8 ? JsonLayout::PropertyPerLine
                                          : JsonLayout::FullyIndented;
    style.indentUnit = random.Pick(kIndentUnits);
    style.newline = random.Chance(0.3) ? "\r\n" : "\n";
    style.language = random.Pick(kLanguages);
    style.dumpInHead = random.Chance(0.2);
    style.externalScript = random.Chance(0.4);
    style.inlineScript = random.Chance(0.4);
    style.settingsJsonScript = random.Chance(0.15);
    style.dumpExtraAttribute = random.Chance(0.1);
    style.inlineCellStyles = random.Chance(0.5);
    return style;
}

}  // namespace tovrin::corpus
