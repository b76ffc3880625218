#pragma once
// GoogleTest names a parameterised case with letters, digits and underscores only: a case's
// description, with everything else turned into underscores.

#include <cctype>
#include <string>

namespace testing_names {

inline std::string caseName(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}

}  // namespace testing_names
