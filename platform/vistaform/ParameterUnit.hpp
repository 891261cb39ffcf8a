#pragma once
// The unit text shown beside a control's value, such as "%" or "Hz"; empty for none.

#include <string>

namespace ZRVistaformControls {

struct ParameterUnit {
    std::string unit;

    friend bool operator==(const ParameterUnit&, const ParameterUnit&) = default;
};

} // namespace ZRVistaformControls
