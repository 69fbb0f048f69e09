// Small plot files for the program's tests; scratch folders come from
// the shared test support.
#ifndef NYPLOT_TESTS_APP_APP_TEST_SUPPORT_H
#define NYPLOT_TESTS_APP_APP_TEST_SUPPORT_H

#include "scratch_files.h"

namespace nyplot::testing {

// A plot of one page: a frame and two labels.
constexpr char kOnePagePlot[] =
    "IN;SP1;PU0,0;PD8000,0,8000,6000,0,6000,0,0;PU1000,1000;LBHello\x03;PU1000,3000;LBWorld\x03;";
// A plot whose second page follows a PG command.
constexpr char kTwoPagePlot[] = "IN;SP1;PU0,0;PD8000,0,8000,6000,0,6000,0,0;PG;PU0,0;PD4000,4000;";
// Three pages, each of another size: 200 x 150, 100 x 100 and 50 x 25 mm.
constexpr char kThreePagePlot[] =
    "IN;SP1;PU0,0;PD8000,0,8000,6000,0,6000,0,0;PG;SP2;PU0,0;PD4000,4000;PG;SP3;PU0,0;PD2000,1000;";

}  // namespace nyplot::testing

#endif
