#pragma once

#include <QLocale>

#include "logreading/text/Culture.h"

// The culture of a Qt locale: how it writes numbers, dates and times, as the core takes it.
// Qt 6.4 exposes the separators and signs but not the digit group sizes, the place of the sign or
// the date and time separators; those are read off text that the locale itself formats.
tovrin::Culture CultureFromLocale(const QLocale& locale);

// The culture of the user's regional settings.
tovrin::Culture SystemCulture();
