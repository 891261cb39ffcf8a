#pragma once
// Shifts by the declared minimum of a parameter, read from the data source on every conversion:
// shown = stored - minimum, stored = shown + minimum. A parameter declared as another kind, or not
// declared, is not shifted.

#include <cstdint>
#include <memory>
#include <string>

#include "binding/TWValueTransformer.hpp"

namespace ZRTonewrightUI {

struct TWValueTransformerParameterOffsetInt final : TWValueTransformerDataSourceParameterProtocol<std::int64_t> {
    TWValueTransformerParameterOffsetInt(std::shared_ptr<TonewrightUIDatasource> datasource, std::string parameterID);

    std::int64_t forward(std::int64_t value) const override;
    std::int64_t inverse(std::int64_t value) const override;
    const std::shared_ptr<TonewrightUIDatasource>& datasource() const override { return datasource_; }
    const std::string& parameterID() const override { return parameterID_; }

private:
    std::int64_t declaredMinimum() const;

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::string parameterID_;
};

struct TWValueTransformerParameterOffsetDouble final : TWValueTransformerDataSourceParameterProtocol<double> {
    TWValueTransformerParameterOffsetDouble(std::shared_ptr<TonewrightUIDatasource> datasource, std::string parameterID);

    double forward(double value) const override;
    double inverse(double value) const override;
    const std::shared_ptr<TonewrightUIDatasource>& datasource() const override { return datasource_; }
    const std::string& parameterID() const override { return parameterID_; }

private:
    double declaredMinimum() const;

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::string parameterID_;
};

} // namespace ZRTonewrightUI
