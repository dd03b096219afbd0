// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/print/PagineStampate.h"

#include <gtest/gtest.h>
#include <optional>

namespace gridolo::test {

// A fixture on the test command's print queue, built on `Base`: skipped where the tests
// run without that queue, so a developer's plain run needs no print server.
template <class Base = ::testing::Test> class ConCodaDiProva : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        pagine = PagineStampate::dallAmbiente();
        if (!pagine) {
            GTEST_SKIP() << "No test print queue (GRIDOLO_TEST_PDF_DIR unset); scripts/test.sh "
                            "starts one.";
        }
    }

    std::optional<PagineStampate> pagine;
};

} // namespace gridolo::test
