#pragma once

#include <QString>

// One row of the property grid: a property's name and its value as shown. A plain record without
// change notification: nothing changes a row once the detail view has made it.
struct PropertyItem {
    QString Name;
    QString Value;

    bool operator==(const PropertyItem&) const = default;
};
