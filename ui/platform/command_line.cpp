// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/command_line.h"

#include <cstdio>
#include <string_view>

#include "version.h"

namespace ui {
namespace {

constexpr const char* kHelp =
    "Uso: assimetria-radiante [--help | --version]\n"
    "\n"
    "Calcula os fatores de forma de um pequeno elemento plano vertical numa sala\n"
    "retangular, a temperatura radiante plana de cada face e a assimetria entre elas.\n"
    "O estudo é feito nas janelas do programa: a linha de comando não recebe dados.\n"
    "\n"
    "  -h, --help     mostra esta ajuda e termina\n"
    "      --version  mostra a versão e termina\n"
    "\n"
    "Mais em: man assimetria-radiante\n";

enum class Request { Help, Version };

std::optional<Request> requestOf(std::string_view argument) {
    if (argument == "-h" || argument == "--help") return Request::Help;
    if (argument == "--version") return Request::Version;
    return std::nullopt;
}

}  // namespace

std::optional<int> answerCommandLine(std::span<char* const> argv) {
    if (argv.size() < 2) return std::nullopt;
    auto request = Request::Version;
    for (const std::string_view argument : argv.subspan(1)) {
        const auto known = requestOf(argument);
        if (!known) {
            std::fprintf(stderr, "argumento desconhecido: %.*s (veja assimetria-radiante --help)\n",
                         static_cast<int>(argument.size()), argument.data());
            return kExitUsage;
        }
        if (*known == Request::Help) request = Request::Help;
    }
    if (request == Request::Help) {
        std::fputs(kHelp, stdout);
    } else {
        std::printf("assimetria-radiante %s\nLicença: GPL-3.0-or-later\n", kVersion);
    }
    // Standard output may be a closed pipe or a full disk: that is a failure, not a success.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace ui
