// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's texts are the Portuguese the program shows. Each one the interface may show in another
// language is marked with CORE_TR_NOOP for lupdate, under a context, and the function that makes a
// message of it takes a TextTranslator: the layer above, which has the translation, gives one; none
// keeps the Portuguese.

#include <string>

#define CORE_TR_NOOP(context, text) text

namespace core {

// A marked text in the interface's language, as UTF-8.
using TextTranslator = std::string (*)(const char* context, const char* source);

// `source` through `translate`, or as it is when there is none.
inline std::string translatedText(TextTranslator translate, const char* context, const char* source) {
    return translate ? translate(context, source) : std::string(source);
}

}  // namespace core
