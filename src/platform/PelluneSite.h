#pragma once

#include <QLatin1String>
#include <QString>

// The inventory tool's web page, which the header's button opens. Its host is ours to choose: a
// ".example" host (reserved, RFC 2606) until the tool's public site is settled, so that the button
// never sends anyone to a site that is not the tool's.
inline constexpr QLatin1String kPelluneSiteAddress("https://www.pellune.example/en/pellune.html");

// The banner's text when the desktop could not open the page.
inline QString WebsiteFailureMessage(const QString& url)
{
    return QStringLiteral("Failed to open the website. URL: ") + url;
}
