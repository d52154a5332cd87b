#pragma once
// The pairing code between the browser sign-in and the device's polling: 8 characters, each drawn
// uniformly by the system's secure generator from the capitals without I and O and the digits 2 to 9.
// It pairs two halves of one sign-in and is no secret.

#include <QString>

namespace orvane {

inline constexpr char deviceCodeAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr int deviceCodeLength = 8;

QString makeDeviceCode();

} // namespace orvane
