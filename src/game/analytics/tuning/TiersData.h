/*
 * Supplies the built-in country lists of the first three ad tiers and parses them into sets for
 * lookup by code.
 */
#pragma once

#include <array>
#include <string>

#include "game/analytics/CountryCodes.h"

namespace pelvaro {

/// The countries of tiers 1 to 3, as comma-separated two-letter codes. Every other country is in tier 4.
struct TiersData {
  // The sets follow tier order, so tier N sits at index N - 1: a code from T2 is found at index 1.
  // Each call parses the text afresh.
  std::array<CountrySet, 3> Parsed() const {
    return {ParseCountryList(T1), ParseCountryList(T2), ParseCountryList(T3)};
  }

  std::string T1 = "US,CA,GB,AU,NZ,DE,FR,JP,KR,NL,SE,NO,DK,FI,CH,AT,BE,IE,LU,IT,ES,SG,HK,TW";
  std::string T2 =
      "PT,GR,PL,CZ,SK,HU,SI,HR,EE,LV,LT,CY,MT,RO,BG,RU,SA,AE,QA,KW,BH,OM,BR,MX,AR,CL,UY,CR,PA,PR,"
      "MY,TH,CN,MO,ZA,IL,IS";
  std::string T3 =
      "TR,UA,BY,MD,RS,BA,MK,AL,ME,KZ,GE,AM,AZ,CO,PE,EC,VE,BO,PY,DO,GT,SV,HN,NI,JM,TT,ID,VN,PH,LK,"
      "MN,BN,EG,MA,DZ,TN,LY,JO,LB,IQ,PS,NG,KE,GH,CI,SN,CM,AO,NA,BW,MU,IN,PK,BD,NP,BT,MV,MM,KH,LA,"
      "TL,PG,FJ,AF,YE,SY,UZ,KG,TJ,TM,SD,SS,ET,ER,SO,DJ,TZ,UG,RW,BI,ZM,ZW,MW,MZ,MG,ML,BF,NE,TD,CF,"
      "CG,CD,GA,GN,GW,SL,LR,TG,BJ,GM,MR,LS,SZ,HT";
};

}  // namespace pelvaro
