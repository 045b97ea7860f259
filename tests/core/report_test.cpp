// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/report.h"
#include "core/wall_factors.h"
#include "test_locales.h"

using namespace core;

// Checks the report as a list of lines whose positions are fixed whether or not anything was
// computed. Factors come from the store and are formatted with the given decimal sign, 0 standing
// for one not computed, while temperatures and results are passed in as texts and repeated exactly
// as typed, even "22,5abc". The rule under a title is as long as the title.
TEST(Report, ThirtyLinesBeforeAnyComputation) {
    const auto lines = reportLines({}, {"", "22,5abc", "", "", "", ""}, {"N/D", "N/D", "N/D"}, testing_locales::kComma);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0], "Fator de Forma - Parede Frontal");
    EXPECT_EQ(lines[1], std::string(31, '-'));
    EXPECT_EQ(lines[2], "Parede Frontal: 0");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[9], std::string(33, '-'));
    EXPECT_EQ(lines[14], "Piso: 0");
    EXPECT_EQ(lines[17], std::string(25, '-'));
    EXPECT_EQ(lines[18], "Parede Frontal: 22,5abc");
    EXPECT_EQ(lines[19], "Parede Posterior: ");
    EXPECT_EQ(lines[26], std::string(16, '-'));
    EXPECT_EQ(lines[27], "Temperatura Radiante Plana - Frontal: N/D");
    EXPECT_EQ(lines[29], "Diferença entre as Temperaturas Radiantes:N/D");
}

TEST(Report, CubeRoomFactorsAndMirroredBackFiling) {
    FactorStore store;
    computeWallFactors(geometrySource({1, 1, 1, 1, 1}), Face::Front, store);
    // Facing the back wall, the side at 1 m on the right is the room's left wall. The nearer wall
    // fills more of the view, so the larger side factor, 0,2391, must appear under Parede
    // Esquerda.
    computeWallFactors(geometrySource({1.6f, 3, 1, 1.1f, 2.5f}), Face::Back, store);
    const auto lines =
        reportLines(store, {"20", "30", "21", "19", "18", "24"}, {"25,66", "20", "5,66"}, testing_locales::kComma);
    const char* expected[] = {"Parede Frontal: 0,5541", "Parede Esquerda: 0,1115", "Parede Direita: 0,1115",
                              "Teto: 0,1115", "Piso: 0,1115"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[2 + i], expected[i]);
    EXPECT_EQ(lines[10], "Parede Posterior: 0,3073");
    EXPECT_EQ(lines[11], "Parede Esquerda: 0,2391");
    EXPECT_EQ(lines[12], "Parede Direita: 0,0528");
    // temperatures in the order front, back, right, left, floor, ceiling
    EXPECT_EQ(lines[18], "Parede Frontal: 30");
    EXPECT_EQ(lines[19], "Parede Posterior: 20");
    EXPECT_EQ(lines[20], "Parede Direita: 21");
    EXPECT_EQ(lines[21], "Parede Esquerda: 19");
    EXPECT_EQ(lines[22], "Piso: 18");
    EXPECT_EQ(lines[23], "Teto: 24");
    EXPECT_EQ(lines[29], "Diferença entre as Temperaturas Radiantes:5,66");
}
