// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The public validation tables in tests/data: each row's inputs and outputs, a row that gives
// arrays (one case per element, scalars shared) split into one case per element.

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace validation {

struct Table {
    nlohmann::json tolerance;
    std::vector<nlohmann::json> inputs, outputs;  // case by case
};

// The tables' inch-pound rows: temperatures in °F, speeds in ft/s; the program works in SI.
struct Units {
    bool inchPound = false;
    double celsius(double t) const { return inchPound ? (t - 32) / 1.8 : t; }
    double speed(double v) const { return inchPound ? v / 3.281 : v; }
    double shown(double t) const { return inchPound ? t * 1.8 + 32 : t; }
};

inline Units unitsOf(const nlohmann::json& in) { return {.inchPound = in.value("units", std::string("si")) == "ip"}; }

inline nlohmann::json element(const nlohmann::json& value, std::size_t i) {
    return value.is_array() ? value.at(i) : value;
}

inline std::size_t caseCount(const nlohmann::json& fields) {
    std::size_t count = 1;
    for (const auto& item : fields.items()) {
        if (item.value().is_array()) count = item.value().size();
    }
    return count;
}

inline Table load(const std::string& name) {
    std::ifstream file(std::string(TEST_DATA_DIR) + "/" + name);
    const nlohmann::json root = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
    Table table;
    if (root.is_discarded()) return table;
    table.tolerance = root.at("tolerance");
    for (const auto& row : root.at("data")) {
        const std::size_t n = std::max(caseCount(row.at("inputs")), caseCount(row.at("outputs")));
        for (std::size_t i = 0; i < n; ++i) {
            nlohmann::json in, out;
            for (const auto& item : row.at("inputs").items()) in[item.key()] = element(item.value(), i);
            for (const auto& item : row.at("outputs").items()) out[item.key()] = element(item.value(), i);
            table.inputs.push_back(in);
            table.outputs.push_back(out);
        }
    }
    return table;
}

}  // namespace validation
