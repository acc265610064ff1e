#pragma once

#include <stdexcept>
#include <string>

// The refusal of a damaged file, naming what is wrong with it.
class CDamage : public std::runtime_error {
public:
    explicit CDamage(const std::string& cause)
        : std::runtime_error("it is damaged (" + cause + ")"), cause(cause) {}

    const std::string& Cause() const { return cause; }

private:
    std::string cause;
};

inline CDamage Damaged(const std::string& cause) {
    return CDamage(cause);
}
