// Intensities of a tsunami case, by the formula of the case: Tanimoto's and
// the modified one, the hydrostatic difference (with and without overflow)
// and the fisheries institute's proposal.
#include "engine/checks/report_sections.h"
#include "engine/pressure/haatsu_report_sections.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

constexpr double kNegative = -0.0001;

void put_tanimoto(std::FILE* f, const TsunamiSetup& t) {
  text_printf(f, t.formula == kTanimoto ? "$M2 波圧強度 [谷本式]\n" : "$M2 波圧強度 [修正谷本式]\n");
  put_form(f, 0, "MBM_HTB38.PFM");
  text_printf(f, "01  %7.3f\n02  %3.1f\n", t.amplitude, t.coefficient);
  put_form(f, 0, "MBM_HTB39.PFM");
  text_printf(f, "01  %7.3f\n02  %7.3f\n03  %7.3f\n04  %3.1f\n", t.amplitude, 3.0 * t.amplitude, t.p_front,
              t.coefficient);
  if (t.eta_r >= kNegative) return;
  put_form(f, 0, "MBM_HTB50.PFM");
  text_printf(f, "01  %7.3f\n02  %7.3f\n", -t.eta_r, t.p_rear);
}

// Codes 2, 3 and 4 share one field table; the proposal's form has two fields
// more and writes its coefficients in the wider format.
void put_front_and_rear(std::FILE* f, const TsunamiSetup& t) {
  const bool proposal = t.formula == kFisheriesInstitute;
  text_printf(f, proposal ? "01  %7.3f\n" : "01  %6.3f\n", t.alpha_f);
  text_printf(f, "02  %7.3f\n03  %7.3f\n", t.eta_f, t.p_front);
  if (proposal) text_printf(f, "04  %3.1f\n", t.coefficient);
  text_printf(f, "05  %7.3f\n", t.depth_below);
  if (proposal) text_printf(f, "06  %7.3f\n", t.uplift_heel);
  text_printf(f, "07  %7.3f\n08  %7.3f\n09  %7.3f\n10  %7.3f\n", t.crest_height, t.front_top, t.p_front_top, t.eta_r);
  text_printf(f, proposal ? "11  %7.3f\n" : "11  %6.3f\n", t.alpha_r);
  text_printf(f, "12  %7.3f\n13  %7.3f\n14  %7.3f\n15  %7.3f\n", t.p_rear, t.rear_top, t.p_rear_top,
              t.rear_limit_height);
  text_printf(f, "20  %+7.3f\n21  %+7.3f\n", t.level + t.eta_f, t.level + t.eta_r);
  text_printf(f, t.front_top < kNegative ? "16  -(%7.3f)\n" : "16   -%7.3f \n", t.front_top);
  text_printf(f, t.rear_top < kNegative ? "17  -(%7.3f)\n" : "17   -%7.3f \n", t.rear_top);
}

}  // namespace

void put_kyodo_tsunami(std::FILE* f, const Run& run, const TsunamiSetup& t) {
  if (run.design.intensity_input == 1) return;
  switch (t.formula) {
    case kTanimoto:
    case kModifiedTanimoto: put_tanimoto(f, t); return;
    case kHydrostaticDifference:
    case kHydrostaticNoOverflow:
      text_printf(f, "$M2 波圧強度 [静水圧差式]\n");
      put_form(f, 0, "MBM_HTB52.PFM");
      put_front_and_rear(f, t);
      return;
    case kFisheriesInstitute:
      text_printf(f, "$M2 波圧強度 [水工研提案式]\n");
      put_form(f, 0, "MBM_HTB46.PFM");
      put_front_and_rear(f, t);
      return;
    default: return;
  }
}

}  // namespace qdx::engine
