#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's arguments and its start without a screen, run in a bare environment as a user
# at a text console or over ssh would meet them.
set -uo pipefail
program=$1
version=$2
out=$(mktemp)
err=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$runtime"' EXIT
failures=0

# expect STATUS STDOUT_FIRST_LINE STDERR_PATTERN [VAR=value ...] -- [ARGUMENT ...]
# An empty expectation means an empty stream; STDERR_PATTERN is a glob for its one line.
expect() {
  local want_status=$1 want_out=$2 want_err=$3
  shift 3
  local vars=()
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  local status=0
  env -i PATH="$PATH" HOME="${TMPDIR:-/tmp}" "${vars[@]}" "$program" "$@" >"$out" 2>"$err" || status=$?
  local problems=()
  [ "$status" -eq "$want_status" ] || problems+=("exit status $status, not $want_status")
  if [ -z "$want_out" ]; then
    [ ! -s "$out" ] || problems+=("unexpected standard output")
  else
    [ "$(head -n 1 "$out")" = "$want_out" ] || problems+=("standard output does not start with '$want_out'")
  fi
  if [ -z "$want_err" ]; then
    [ ! -s "$err" ] || problems+=("unexpected standard error")
  else
    # shellcheck disable=SC2053  # the expectation is a glob
    [ "$(wc -l <"$err")" -eq 1 ] && [[ $(cat "$err") == $want_err ]] ||
      problems+=("standard error is not one line like '$want_err'")
  fi
  if [ ${#problems[@]} -gt 0 ]; then
    failures=$((failures + 1))
    echo "FAIL: ${vars[*]} assimetria-radiante $*: ${problems[*]}"
    sed 's/^/  stdout: /' "$out"
    sed 's/^/  stderr: /' "$err"
  fi
}

usage="Uso: assimetria-radiante [ARQUIVO]"
no_display="não foi possível abrir a tela: defina DISPLAY ou WAYLAND_DISPLAY"

# Help and version need no display and go to standard output.
expect 0 "assimetria-radiante $version" "" -- --version
expect 0 "$usage" "" -- --help
expect 0 "$usage" "" -- -h
expect 0 "$usage" "" -- --version --help
# The language of one run, before or after the other options; any other value is a usage error.
expect 0 "Usage: assimetria-radiante [FILE]" "" -- --idioma en --help
expect 0 "$usage" "" -- --help --idioma pt_BR
expect 0 "assimetria-radiante $version" "" -- --version --idioma en
expect 2 "" "unknown argument: --bogus (see assimetria-radiante --help)" -- --idioma en --bogus
expect 2 "" "idioma desconhecido (pt_BR ou en): pt *" -- --idioma pt --help
expect 2 "" "falta o IDIOMA de --idioma *" -- --help --idioma
expect 2 "" "--idioma repetido *" -- --idioma en --idioma en
expect 1 "" "could not open the display: set DISPLAY or WAYLAND_DISPLAY" -- --idioma en
# the locale chooses the notation of numbers, never the language
expect 0 "$usage" "" LC_ALL=en_US.UTF-8 LANGUAGE=en -- --help
# A study takes nothing from the command line, Qt's own options included.
expect 2 "" "argumento desconhecido: --bogus *" -- --bogus
expect 2 "" "argumento desconhecido: --bogus *" -- --version --bogus
expect 2 "" "argumento desconhecido: -platform *" -- -platform offscreen
# One file opens the windows with it, so it needs a display like no file at all.
expect 1 "" "não foi possível abrir a tela: defina DISPLAY ou WAYLAND_DISPLAY" -- sala.assimetria
expect 2 "" "argumento a mais: b.assimetria *" -- a.assimetria b.assimetria
# No display named: one line, status 1, no abort.
expect 1 "" "$no_display" --
expect 1 "" "$no_display" QT_QPA_PLATFORM=xcb --
expect 1 "" "$no_display" DISPLAY= WAYLAND_DISPLAY= --
# A display named but not there: the same beginning and Qt's reason, still no abort.
expect 1 "" "não foi possível abrir a tela: ?*" DISPLAY=:65000 --
# (a Wayland session has a runtime folder, where Wayland looks for the display's socket)
expect 1 "" "não foi possível abrir a tela: ?*" WAYLAND_DISPLAY=wayland-65000 XDG_RUNTIME_DIR="$runtime" --
# A platform that starts with no screen: the same line rather than an abort at the first window.
expect 1 "" "não foi possível abrir a tela: ?*" QT_QPA_PLATFORM=linuxfb --
expect 1 "" "não foi possível abrir a tela: ?*" QT_QPA_PLATFORM=linuxfb:fb=/dev/null --

# The batch runs need no display: the report in the user's notation, a CSV row per file.
rooms=$(mktemp -d)
trap 'rm -f "$out" "$err"; rm -rf "$rooms"' EXIT
cat >"$rooms/sala.assimetria" <<'EOF'
{"format": "assimetria-radiante-study", "version": 1,
 "notation": {"decimal": ",", "group": "."},
 "front": {"d1": "1,6", "d2": "1", "d3": "3", "d4": "1,1", "d5": "2"},
 "back": {"d5": "2,5"},
 "temperatures": {"t_pos": "20", "t_front": "30", "t_dir": "21", "t_esq": "19",
                  "t_piso": "18", "t_teto": "24"}}
EOF
sed 's/"t_pos": "20"/"t_pos": ""/' "$rooms/sala.assimetria" >"$rooms/falha.assimetria"
good=$rooms/sala.assimetria
failing=$rooms/falha.assimetria
gone=$rooms/nenhuma.assimetria
columns="file,front_wall,front_ceiling,front_floor,front_left,front_right,back_wall,back_ceiling,back_floor,\
back_left,back_right,t_pos,t_front,t_dir,t_esq,t_piso,t_teto,tpr_front,tpr_back,asymmetry,dir_front,dir_back,\
dir_left,dir_right,dir_up,dir_down,mrt_seated,mrt_standing,asym_front_back,asym_left_right,asym_vertical,\
pd_front_back_warm_wall,pd_front_back_cool_wall,pd_left_right_warm_wall,pd_left_right_cool_wall,\
pd_vertical_warm_ceiling,pd_vertical_cool_ceiling,seat_method,seat_mrt,seat_operative,seat_pmv,seat_ppd,\
seat_set,seat_cooling_effect,seat_whole_body_category,seat_ashrae_complies,seat_kind_front_back,seat_pd_front_back,\
seat_kind_left_right,seat_pd_left_right,seat_kind_vertical,seat_pd_vertical,seat_pd_floor,seat_pd_vertical_air,\
seat_draught_rate,seat_pd_ankle_draft,seat_category,seat_decided_by,seat_adaptive_comfort,seat_adaptive_80,\
seat_adaptive_90,seat_adaptive_category,units"
header=$columns$'\r'
line() { sed -n "$1p" "$out" | tr -d '\r'; }
check() { [ "$1" = "$2" ] || { failures=$((failures + 1)); echo "FAIL: '$1' is not '$2'"; }; }

expect 0 "Fator de Forma - Parede Frontal" "" LC_ALL=pt_BR.UTF-8 -- --relatorio "$good"
check "$(wc -l <"$out")" 30
check "$(line 3)" "Parede Frontal: 0,3965"
expect 0 "Fator de Forma - Parede Frontal" "" LC_ALL=en_US.UTF-8 -- --relatorio "$good"
check "$(line 3)" "Parede Frontal: 0.3965"
expect 3 "Fator de Forma - Parede Frontal" "assimetria-radiante: $failing: O estudo parou no*Código do Erro: 13" \
  LC_ALL=pt_BR.UTF-8 -- --relatorio "$failing"
check "$(line 28)" "Temperatura Radiante Plana - Frontal: N/D"
expect 1 "" "assimetria-radiante: Não foi possível abrir “$gone”: o arquivo não existe." -- --relatorio "$gone"
expect 0 "$header" "" LC_ALL=pt_BR.UTF-8 -- --csv "$good"
check "$(line 2 | cut -d, -f1,2,18)" "$good,0.3965,24.06"
check "$(tr -dc '\r' <"$out" | wc -c)" 2
expect 3 "$header" "assimetria-radiante: $failing: O estudo parou no*" -- --csv "$good" "$failing"
check "$(wc -l <"$out")" 3
# an unreadable file outweighs a failed step, and leaves no row
expect 1 "$header" "assimetria-radiante: Não foi possível abrir*" -- --csv "$good" "$gone"
check "$(wc -l <"$out")" 2
expect 2 "" "falta o ARQUIVO de --relatorio *" -- --relatorio
expect 2 "" "falta o ARQUIVO de --csv *" -- --csv
expect 2 "" "argumento a mais: x *" -- --relatorio "$good" x
expect 2 "" "opções que não se combinam: --csv *" -- --relatorio "$good" --csv x
expect 2 "" "--help e --version não levam outros argumentos *" -- --help --relatorio "$good"
# a repeated option is refused, not half obeyed; what a terminal would obey is shown, not sent
expect 2 "" "--relatorio repetido *" -- --relatorio "$good" --relatorio "$gone"
expect 2 "" "--csv repetido *" -- --csv "$good" --csv "$good"
expect 2 "" 'argumento desconhecido: -\\x1b]0;x\\x07 *' -- $'-\e]0;x\a'
# The batch speaks the run's language; its numbers keep the locale's notation and the CSV its header.
expect 0 "View Factor - Front Wall" "" LC_ALL=pt_BR.UTF-8 -- --idioma en --relatorio "$good"
check "$(line 2)" "------------------------"
check "$(line 3)" "Front Wall: 0,3965"
expect 3 "View Factor - Front Wall" \
  "assimetria-radiante: $failing: The study stopped at the main window's “Calculate”: Check that*Error code: 13" \
  LC_ALL=pt_BR.UTF-8 -- --relatorio "$failing" --idioma en
expect 1 "" "assimetria-radiante: Could not open “$gone”: the file does not exist." -- --idioma en --relatorio "$gone"
expect 0 "$header" "" LC_ALL=pt_BR.UTF-8 -- --idioma en --csv "$good"
check "$(line 2 | cut -d, -f1,2,18)" "$good,0.3965,24.06"
if "$program" --relatorio "$good" >/dev/full 2>/dev/null; then
  failures=$((failures + 1))
  echo "FAIL: --relatorio succeeded with standard output full"
fi

# A version that cannot be written is a failure.
if "$program" --version >/dev/full 2>/dev/null; then
  failures=$((failures + 1))
  echo "FAIL: --version succeeded with standard output full"
fi

[ "$failures" -eq 0 ] || exit 1
echo "command line behaves"
