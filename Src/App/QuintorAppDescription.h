// What every stored class of the module tells the host about the application that defines it: the module's
// application name, then its product description, company and web address, each after "|" and its label.
#pragma once

inline constexpr const wchar_t* kQuintorAppDescription =
    L"KalQuintor70|Product Desc: Quintor building objects|Company: Quintor|WEB Address: https://quintor.example";
