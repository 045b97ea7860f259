// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object names the windows give their controls (the names tests and assistive technologies
// find them by), called here by what each control is.

namespace ui_testing {

namespace main_window {
inline constexpr const char* kBackWall = "t_pos";
inline constexpr const char* kCeiling = "t_teto";
inline constexpr const char* kRightWall = "t_dir";
inline constexpr const char* kLeftWall = "t_esq";
inline constexpr const char* kFrontWall = "t_front";
inline constexpr const char* kFloor = "t_piso";
inline constexpr const char* kViewFactors = "Command1";  // "Fator de Forma - Parede Frontal"
inline constexpr const char* kCalculate = "Command3";
inline constexpr const char* kReport = "Command5";
inline constexpr const char* kQuit = "Command4";
inline constexpr const char* kComfort = "Command6";  // "Conforto Radiante"
inline constexpr const char* kFrontResult = "lb_Trp_frontal";
inline constexpr const char* kBackResult = "lb_Trp_posterior";
inline constexpr const char* kAsymmetry = "lb_Trp_diferenca";
inline constexpr const char* kVersionLine = "Label23";
}  // namespace main_window

// Both faces' windows.
namespace factors_window {
inline constexpr const char* kDistances[] = {"d1", "d2", "d3", "d4", "d5"};
inline constexpr const char* kCalculate = "Command1";
inline constexpr const char* kOtherFace = "Command2";  // "Parede Posterior" or "Parede Frontal"
inline constexpr const char* kClose = "Command3";
inline constexpr const char* kCeilingCaption = "lb_teto";
inline constexpr const char* kFloorCaption = "lb_piso";
inline constexpr const char* kLeftCaption = "lb_esq";
inline constexpr const char* kRightCaption = "lb_dir";
inline constexpr const char* kFrontWallCaption = "lb_frontal";  // the front window's
inline constexpr const char* kBackWallCaption = "lb_pos";       // the back window's
inline constexpr const char* kTotal = "lb_total";
inline constexpr const char* kHeightCaption = "Label6";  // "PD"
// The label of each partial factor, in the order of the core's table.
inline constexpr const char* kPartials[] = {"lb_frontal_I", "lb_frontal_II", "lb_frontal_III", "lb_frontal_IV",
                                            "lb_teto_I",    "lb_teto_II",    "lb_piso_I",      "lb_piso_II",
                                            "lb_esq_I",     "lb_esq_II",     "lb_dir_I",       "lb_dir_II"};
}  // namespace factors_window

namespace report_window {
inline constexpr const char* kList = "List1";
inline constexpr const char* kClose = "Command4";
}  // namespace report_window

namespace comfort_window {
inline constexpr const char* kSituation = "lb_situacao";
inline constexpr const char* kMapAxis = "cb_mapa";
inline constexpr const char* kMap = "mapa_piso";
inline constexpr const char* kMapShare = "lb_mapa_parcela";
inline constexpr const char* kClose = "bt_fechar";
}  // namespace comfort_window

}  // namespace ui_testing
