#pragma once

#include <cstdint>
#include <string>

#include "analysis/tree/PropertyChangedEvent.h"

namespace tovrin {

// One pie slice's data: its label, its count and its share of the chart in percent. Every setter
// notifies with the property's name, also when the value does not change.
class ChartItem {
public:
    const std::string& Key() const { return key_; }
    std::int32_t Value() const { return value_; }
    double Percentage() const { return percentage_; }

    void SetKey(std::string key)
    {
        key_ = std::move(key);
        OnPropertyChanged("Key");
    }
    void SetValue(std::int32_t value)
    {
        value_ = value;
        OnPropertyChanged("Value");
    }
    void SetPercentage(double percentage)
    {
        percentage_ = percentage;
        OnPropertyChanged("Percentage");
    }

    void OnPropertyChanged(std::string_view propertyName) { PropertyChanged.Raise(*this, propertyName); }

    PropertyChangedEvent<ChartItem> PropertyChanged;

private:
    std::string key_;
    std::int32_t value_ = 0;
    double percentage_ = 0;
};

}  // namespace tovrin
