// SPDX-License-Identifier: GPL-3.0-or-later
#include "studyfile/study_file.h"
#include "language/language.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string_view>

#include <QFile>
#include <QLocale>
#include <QScopeGuard>

#include "study/occupant_units.h"
#include "studyfile/strict_json.h"
#include "studyfile/utf8.h"

namespace studyfile {
namespace {

// The position in this array is the index into texts.front, for reading and writing alike, so
// reordering it would swap values in files already saved.
constexpr const char* kFrontKeys[core::kDistanceCount] = {"d1", "d2", "d3", "d4", "d5"};
// The same name as the fifth front key, but it sits inside the "back" object, so the two do not
// collide.
constexpr const char* kBackFacingKey = "d5";

// The temperature boxes by their names, in the order of the report.
struct TemperatureKey {
    const char* key;
    // A pointer to member lets parseStudy and serializeStudy walk the same table, so a box added
    // here is both read and written. Reading requires it, so files saved without it would then be
    // refused.
    std::string core::SurfaceTemperatureTexts::*text;
};
constexpr TemperatureKey kTemperatureKeys[] = {
    {"t_pos", &core::SurfaceTemperatureTexts::back},   {"t_front", &core::SurfaceTemperatureTexts::front},
    {"t_dir", &core::SurfaceTemperatureTexts::right},  {"t_esq", &core::SurfaceTemperatureTexts::left},
    {"t_piso", &core::SurfaceTemperatureTexts::floor}, {"t_teto", &core::SurfaceTemperatureTexts::ceiling},
};

constexpr const char* kPostures[] = {"seated", "standing"};
constexpr const char* kMethods[] = {"ISO 7730", "ASHRAE 55", "Adaptativo ASHRAE 55", "Adaptativo EN 16798-1"};
constexpr MethodChoice kMethodChoices[] = {
    {core::ComfortMethod::Iso7730, std::nullopt},
    {core::ComfortMethod::Ashrae55, std::nullopt},
    {core::ComfortMethod::Ashrae55, core::AdaptiveModel::Ashrae55},
    {core::ComfortMethod::Iso7730, core::AdaptiveModel::En16798},
};

QString u(const char* text) { return QString::fromUtf8(text); }

QString reasonOf(const ReadError& error) {
    switch (error.refusal) {
        case Refusal::NotFound: return language::translated("StudyFile", "o arquivo não existe");
        case Refusal::NotAFile:
            return language::translated("StudyFile", "não é um arquivo comum (%1)").arg(error.detail);
        case Refusal::LinkLoop:
            return language::translated("StudyFile", "os links simbólicos do caminho formam um laço");
        case Refusal::Unreadable: return language::translated("StudyFile", "não pôde ser lido (%1)").arg(error.detail);
        case Refusal::TooLarge:
            return language::translated("StudyFile", "tem %1 bytes, mais que o limite de 1 MiB").arg(error.detail);
        case Refusal::NotUtf8:
            return language::translated("StudyFile", "o texto não está em UTF-8 (linha %1, coluna %2)")
                .arg(error.line)
                .arg(error.column);
        case Refusal::NotJson:
            return language::translated("StudyFile", "não é JSON válido: %1 na linha %2, coluna %3")
                .arg(error.detail)
                .arg(error.line)
                .arg(error.column);
        case Refusal::NotAnObject: return language::translated("StudyFile", "o JSON não é um objeto");
        case Refusal::OtherFormat:
            return language::translated("StudyFile",
                                        "não é um estudo deste programa (o campo format é “%1”, e não “%2”)")
                .arg(error.detail, u(kFormat));
        case Refusal::NewerVersion:
            return language::translated("StudyFile",
                                        "é da versão %1 do formato, mais nova que a %2, a que este programa lê")
                .arg(error.detail)
                .arg(kVersion);
        case Refusal::MissingField: return language::translated("StudyFile", "falta o campo %1").arg(error.field);
        case Refusal::WrongType:
            return language::translated("StudyFile", "o campo %1 não é %2").arg(error.field, error.detail);
        case Refusal::BadValue:
            return language::translated("StudyFile", "o campo %1 tem um valor inválido (%2)")
                .arg(error.field, error.detail);
    }
    return {};
}

ReadResult refuse(const QString& name, ReadError error) {
    error.message = language::translated("StudyFile", "Não foi possível abrir “%1”: %2.").arg(name, reasonOf(error));
    return {.document = std::nullopt, .error = std::move(error)};
}

// Line and column (in code points) of a byte offset, both from 1.
std::pair<int, int> lineAndColumn(const QByteArray& bytes, qsizetype offset) {
    int line = 1, column = 1;
    // The bound keeps an offset past the end inside the array; the result is then the position
    // just after the last byte.
    for (qsizetype i = 0; i < std::min(offset, bytes.size()); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// The offset of the first byte that does not belong to well-formed UTF-8, or nothing.
std::optional<qsizetype> firstInvalidUtf8(const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceLength(text, i);
        if (length == 0) return static_cast<qsizetype>(i);
        i += length;
    }
    return std::nullopt;
}

using Json = nlohmann::json;

// Reads the fields of a parsed document; the first problem ends it.
class FieldReader {
public:
    // Once set, it makes every later read return an empty result, so callers can read a whole
    // document in sequence and test this once at the end. Until that test, what they have read may
    // be placeholders.
    std::optional<ReadError> error;

    // The object at `key`, or an empty one when it is absent or wrong.
    const Json& object(const Json& parent, const QString& path, const char* key, bool required = true) {
        static const Json kEmpty = Json::object();
        const Json* value = field(parent, path, key, required);
        if (!value) return kEmpty;
        if (!value->is_object()) {
            fail(Refusal::WrongType, join(path, key), language::translated("StudyFile", "um objeto"));
            return kEmpty;
        }
        return *value;
    }

    std::optional<std::string> text(const Json& parent, const QString& path, const char* key, bool required = true) {
        const Json* value = field(parent, path, key, required);
        if (!value) return std::nullopt;
        if (!value->is_string()) {
            fail(Refusal::WrongType, join(path, key), language::translated("StudyFile", "um texto"));
            return std::nullopt;
        }
        return value->get<std::string>();
    }

    // One of `allowed`, when present.
    template <size_t N>
    std::optional<std::string> choice(const Json& parent, const QString& path, const char* key,
                                      const char* const (&allowed)[N]) {
        std::optional<std::string> value = text(parent, path, key, false);
        if (!value) return value;
        for (const char* option : allowed) {
            if (*value == option) return value;
        }
        fail(Refusal::BadValue, join(path, key), QString::fromStdString("“" + *value + "”"));
        return std::nullopt;
    }

    void fail(Refusal refusal, const QString& field, const QString& detail = {}) {
        // Keeps the first problem, so the message names the earliest one in reading order and not
        // a consequence of it.
        if (!error) error = ReadError{.refusal = refusal, .field = field, .detail = detail};
    }

private:
    // Builds the name shown to the user: "front" and "d3" give "front.d3", and a member of the
    // root, whose path is empty, stays bare.
    static QString join(const QString& path, const char* key) { return path.isEmpty() ? u(key) : path + '.' + u(key); }

    const Json* field(const Json& parent, const QString& path, const char* key, bool required) {
        if (error) return nullptr;
        const auto found = parent.find(key);
        if (found == parent.end()) {
            if (required) fail(Refusal::MissingField, join(path, key));
            return nullptr;
        }
        return &*found;
    }
};

// Texts in the file's notation, so that its defaults are spelt as its numbers are, and in its units.
std::optional<study::OccupantTexts> readOccupant(FieldReader& reader, const Json& root,
                                                 const core::NumberLocale& notation, core::UnitSystem units) {
    if (!root.contains("occupant")) return std::nullopt;
    const Json& object = reader.object(root, {}, "occupant");
    study::OccupantTexts occupant = study::defaultOccupantTexts(notation, units);
    for (const study::OccupantBox box : study::kOccupantBoxes) {
        const auto text = reader.text(object, u("occupant"), kOccupantKeys[static_cast<size_t>(box)], false);
        if (text) occupant.text(box) = QString::fromStdString(*text);
    }
    if (reader.choice(object, u("occupant"), "posture", kPostures) == kPostures[1]) {
        occupant.posture = core::Posture::Standing;
    }
    if (const auto method = reader.choice(object, u("occupant"), "method", kMethods)) {
        const MethodChoice choice = *methodChoiceOf(*method);
        occupant.method = choice.method;
        occupant.adaptive = choice.adaptive;
    }
    return occupant;
}

// What a locale may give as its separators (Qt's locales give no others; the Arabic ones among
// them, so a study saved under such a locale opens again): a group separator may also be none, a
// decimal one neither none nor a blank.
bool isSeparator(const std::string& text, bool group) {
    static constexpr std::string_view kSeparators[] = {",",      ".", "'",      "\u2019", "\u00A0",
                                                       "\u202F", " ", "\u066B", "\u066C", "\u2E41"};
    if (text.empty()) return group;
    if (!group && text == " ") return false;
    return std::find(std::begin(kSeparators), std::end(kSeparators), text) != std::end(kSeparators);
}

core::NumberLocale readNotation(FieldReader& reader, const Json& root) {
    const Json& object = reader.object(root, {}, "notation");
    core::NumberLocale notation{.decimalSeparator = reader.text(object, u("notation"), "decimal").value_or("."),
                                .groupSeparator = reader.text(object, u("notation"), "group").value_or("")};
    if (reader.error) return notation;
    if (!isSeparator(notation.decimalSeparator, false)) {
        reader.fail(Refusal::BadValue, u("notation.decimal"),
                    language::translated("StudyFile", "não é um separador decimal"));
    } else if (!isSeparator(notation.groupSeparator, true)) {
        reader.fail(Refusal::BadValue, u("notation.group"),
                    language::translated("StudyFile", "não é um separador de milhares"));
    } else if (notation.decimalSeparator == notation.groupSeparator) {
        reader.fail(Refusal::BadValue, u("notation.group"),
                    language::translated("StudyFile", "igual ao separador decimal"));
    }
    return notation;
}

int readHeader(FieldReader& reader, const Json& root) {
    const std::optional<std::string> format = reader.text(root, {}, "format");
    if (format && *format != kFormat) reader.fail(Refusal::OtherFormat, u("format"), QString::fromStdString(*format));
    if (reader.error) return 0;
    const auto version = root.find("version");
    if (version == root.end()) {
        reader.fail(Refusal::MissingField, u("version"));
    } else if (!version->is_number()) {
        reader.fail(Refusal::WrongType, u("version"), language::translated("StudyFile", "um número"));
    } else if (const double number = version->get<double>(); number > kVersion) {
        reader.fail(Refusal::NewerVersion, u("version"), QString::number(number));
    } else if (number != kSiVersion && number != kVersion) {
        reader.fail(Refusal::BadValue, u("version"), QString::number(number));
    } else {
        return static_cast<int>(number);
    }
    return 0;
}

// Version 2 names its units; version 1 is SI, and one that says otherwise was not written by a
// program that knew them.
core::UnitSystem readUnits(FieldReader& reader, const Json& root, int version) {
    constexpr const char* kUnitKeys[] = {"SI", "IP"};
    const bool required = version >= 2;
    if (required && !reader.error && !root.contains("units")) {
        reader.fail(Refusal::MissingField, u("units"));
        return core::UnitSystem::SI;
    }
    const std::optional<std::string> key = reader.choice(root, {}, "units", kUnitKeys);
    const core::UnitSystem units = key ? core::unitSystemOf(*key).value_or(core::UnitSystem::SI) : core::UnitSystem::SI;
    if (!required && units != core::UnitSystem::SI) {
        reader.fail(Refusal::BadValue, u("units"), u("a versão 1 do formato é sempre SI"));
    }
    return units;
}

// A JSON string of a UTF-8 text. U+FEFF is escaped: a reader may take it for a byte order mark
// and drop it.
std::string jsonString(std::string_view text) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (text.substr(i, kByteOrderMark.size()) == kByteOrderMark) {
            out += "\\ufeff";
            i += kByteOrderMark.size() - 1;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + '"';
}

using Members = std::vector<std::pair<std::string, std::string>>;  // key, value already in JSON

// Escapes the keys but inserts the values as they are, so each must already be JSON: the pair a
// and 1 gives {"a": 1}. Members keep the order given, whereas QJsonObject would sort them by key.
std::string objectOf(const Members& members) {
    std::string out = "{";
    for (size_t i = 0; i < members.size(); ++i) {
        out += (i ? ", " : "") + jsonString(members[i].first) + ": " + members[i].second;
    }
    return out + "}";
}

}  // namespace

StudyDocument inNotation(const StudyDocument& document, const core::NumberLocale& notation) {
    StudyDocument converted = document;
    converted.notation = notation;
    const auto convert = [&](std::string& text) {
        if (auto spelt = core::convertNotation(text, document.notation, notation)) text = std::move(*spelt);
    };
    for (std::string& text : converted.texts.front) convert(text);
    convert(converted.texts.backFacing);
    convert(converted.texts.temperatures.back);
    if (converted.occupant) {
        for (QString& text : converted.occupant->boxes) {
            std::string typed = text.toStdString();
            convert(typed);
            text = QString::fromStdString(typed);
        }
    }
    return converted;
}

StudyDocument inUnits(const StudyDocument& document, core::UnitSystem units) {
    StudyDocument converted = document;
    converted.units = units;
    if (units == document.units) return converted;
    const auto convert = [&](std::string& text, core::Quantity quantity, core::BoxReading reading) {
        if (auto spelt = core::convertTypedText(text, quantity, document.units, units, reading, document.notation)) {
            text = std::move(*spelt);
        }
    };
    core::SurfaceTemperatureTexts& temperatures = converted.texts.temperatures;
    convert(temperatures.back, core::Quantity::Temperature, core::BoxReading::Strict);
    for (std::string* text :
         {&temperatures.front, &temperatures.right, &temperatures.left, &temperatures.floor, &temperatures.ceiling}) {
        convert(*text, core::Quantity::Temperature, core::BoxReading::Lenient);
    }
    if (converted.occupant) {
        converted.occupant = study::occupantInUnits(*converted.occupant, document.units, units, document.notation);
    }
    return converted;
}

namespace {

std::array<std::string*, 6> temperatureTexts(core::SurfaceTemperatureTexts& texts) {
    return {&texts.back, &texts.front, &texts.right, &texts.left, &texts.floor, &texts.ceiling};
}

template <class Text>
void restore(Text& text, const Text& now, const Text& left, const Text& before) {
    if (now == left) text = before;
}

}  // namespace

StudyDocument inUnits(const StudyDocument& document, core::UnitSystem units, const std::optional<UnitSwitch>& last) {
    StudyDocument converted = inUnits(document, units);
    if (!last || last->after.units != document.units || last->before.units != units ||
        !(last->before.notation == document.notation)) {
        return converted;
    }
    StudyDocument now = document;
    StudyDocument before = last->before;
    StudyDocument after = last->after;
    const auto into = temperatureTexts(converted.texts.temperatures);
    const auto typed = temperatureTexts(now.texts.temperatures);
    const auto left = temperatureTexts(after.texts.temperatures);
    const auto earlier = temperatureTexts(before.texts.temperatures);
    for (size_t i = 0; i < into.size(); ++i) restore(*into[i], *typed[i], *left[i], *earlier[i]);
    if (converted.occupant && after.occupant && before.occupant) {
        for (size_t i = 0; i < converted.occupant->boxes.size(); ++i) {
            restore(converted.occupant->boxes[i], now.occupant->boxes[i], after.occupant->boxes[i],
                    before.occupant->boxes[i]);
        }
    }
    return converted;
}

ReadResult parseStudy(const QByteArray& bytes, const QString& name) {
    if (bytes.size() > kMaxBytes) {
        return refuse(name, {.refusal = Refusal::TooLarge, .detail = QString::number(bytes.size())});
    }
    if (const auto invalid = firstInvalidUtf8(bytes)) {
        const auto [line, column] = lineAndColumn(bytes, *invalid);
        return refuse(name, {.refusal = Refusal::NotUtf8, .line = line, .column = column});
    }
    const StrictJson json = parseStrictJson(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (json.error) {
        const auto [line, column] = lineAndColumn(bytes, static_cast<qsizetype>(json.error->offset));
        return refuse(name,
                      {.refusal = Refusal::NotJson, .line = line, .column = column, .detail = json.error->complaint});
    }
    if (!json.value.is_object()) return refuse(name, {.refusal = Refusal::NotAnObject});
    const Json& root = json.value;

    FieldReader reader;
    StudyDocument document;
    const int version = readHeader(reader, root);
    document.units = readUnits(reader, root, version);
    document.notation = readNotation(reader, root);
    const Json& front = reader.object(root, {}, "front");
    for (int i = 0; i < core::kDistanceCount; ++i) {
        document.texts.front[static_cast<size_t>(i)] = reader.text(front, u("front"), kFrontKeys[i]).value_or("");
    }
    const Json& back = reader.object(root, {}, "back");
    document.texts.backFacing = reader.text(back, u("back"), kBackFacingKey).value_or("");
    const Json& temperatures = reader.object(root, {}, "temperatures");
    for (const TemperatureKey& box : kTemperatureKeys) {
        document.texts.temperatures.*box.text = reader.text(temperatures, u("temperatures"), box.key).value_or("");
    }
    document.occupant = readOccupant(reader, root, document.notation, document.units);
    if (reader.error) return refuse(name, *reader.error);
    return {.document = std::move(document), .error = std::nullopt};
}

ReadResult readStudy(const QString& path) { return readStudyAt(QFile::encodeName(path), path); }

ReadResult readStudyAt(const QByteArray& localPath, const QString& name) {
    const auto systemReason = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
    struct stat status {};
    if (::stat(localPath.constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return refuse(name, {.refusal = Refusal::NotFound});
        if (errno == ELOOP) return refuse(name, {.refusal = Refusal::LinkLoop});
        return refuse(name, {.refusal = Refusal::Unreadable, .detail = systemReason()});
    }
    if (S_ISDIR(status.st_mode))
        return refuse(name, {.refusal = Refusal::NotAFile, .detail = language::translated("StudyFile", "é uma pasta")});
    if (!S_ISREG(status.st_mode)) {
        return refuse(
            name, {.refusal = Refusal::NotAFile, .detail = language::translated("StudyFile", "não tem dados comuns")});
    }
    // not blocking: what was a file a moment ago may be a pipe by now, which fstat then tells
    const int descriptor = ::open(localPath.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) return refuse(name, {.refusal = Refusal::Unreadable, .detail = systemReason()});
    const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        return refuse(
            name, {.refusal = Refusal::NotAFile, .detail = language::translated("StudyFile", "não tem dados comuns")});
    }
    // one byte past the limit tells a file that is too large without reading all of it
    QByteArray bytes(kMaxBytes + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(descriptor, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return refuse(name, {.refusal = Refusal::Unreadable, .detail = systemReason()});
        if (got == 0) break;
        filled += got;
    }
    bytes.truncate(filled);
    if (bytes.size() > kMaxBytes) {
        const qint64 size = std::max<qint64>(status.st_size, bytes.size());
        return refuse(name, {.refusal = Refusal::TooLarge, .detail = QString::number(size)});
    }
    return parseStudy(bytes, name);
}

QByteArray serializeStudy(const StudyDocument& document, const QString& programVersion) {
    const core::StudyTexts& texts = document.texts;
    Members front;
    for (int i = 0; i < core::kDistanceCount; ++i) {
        front.emplace_back(kFrontKeys[i], jsonString(texts.front[static_cast<size_t>(i)]));
    }
    Members temperatures;
    for (const TemperatureKey& box : kTemperatureKeys)
        temperatures.emplace_back(box.key, jsonString(texts.temperatures.*box.text));
    const bool si = document.units == core::UnitSystem::SI;
    Members top{
        {"format", jsonString(kFormat)},
        {"version", std::to_string(si ? kSiVersion : kVersion)},
        {"program", jsonString("assimetria-radiante " + programVersion.toStdString())},
        {"notation", objectOf({{"decimal", jsonString(document.notation.decimalSeparator)},
                               {"group", jsonString(document.notation.groupSeparator)}})},
        {"front", objectOf(front)},
        {"back", objectOf({{kBackFacingKey, jsonString(texts.backFacing)}})},
        {"temperatures", objectOf(temperatures)},
    };
    if (!si) top.insert(top.begin() + 3, {"units", jsonString(std::string(core::unitSystemKey(document.units)))});
    if (document.occupant) {
        const study::OccupantTexts& typed = *document.occupant;
        Members occupant;
        for (const study::OccupantBox box : study::kOccupantBoxes) {
            occupant.emplace_back(kOccupantKeys[static_cast<size_t>(box)], jsonString(typed.text(box).toStdString()));
        }
        occupant.emplace_back("posture", jsonString(kPostures[typed.posture == core::Posture::Standing ? 1 : 0]));
        occupant.emplace_back("method", jsonString(methodKey({.method = typed.method, .adaptive = typed.adaptive})));
        top.emplace_back("occupant", objectOf(occupant));
    }
    std::string out = "{\n";
    for (size_t i = 0; i < top.size(); ++i) {
        out += "  " + jsonString(top[i].first) + ": " + top[i].second + (i + 1 < top.size() ? ",\n" : "\n");
    }
    out += "}\n";
    return QByteArray::fromStdString(out);
}

std::optional<WriteError> writeStudy(const QString& path, const StudyDocument& document,
                                     const QString& programVersion) {
    return writeBytes(path, serializeStudy(document, programVersion));
}

std::optional<WriteError> writeBytes(const QString& path, const QByteArray& bytes, LinkPolicy links) {
    if (bytes.size() > kMaxBytes) {
        const QString reason =
            language::translated("StudyFile",
                                 "o estudo teria %1 bytes, mais que o limite de 1 MiB de um arquivo de estudo")
                .arg(bytes.size());
        return WriteError{
            .failure = WriteFailure::TooLarge,
            .path = path,
            .reason = reason,
            .message = language::translated("StudyFile", "Não foi possível salvar “%1”: %2.").arg(path, reason)};
    }
    return writeFileChecked(path, bytes, links);
}

std::string methodKey(const MethodChoice& choice) {
    for (std::size_t i = 0; i < std::size(kMethodChoices); ++i) {
        if (kMethodChoices[i] == choice) return kMethods[i];
    }
    return kMethods[0];
}

std::optional<MethodChoice> methodChoiceOf(const std::string& key) {
    for (std::size_t i = 0; i < std::size(kMethods); ++i) {
        if (key == kMethods[i]) return kMethodChoices[i];
    }
    return std::nullopt;
}

}  // namespace studyfile
