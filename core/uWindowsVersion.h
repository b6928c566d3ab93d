#pragma once
// The operating-system line of the summary and About windows: name, edition, build and service pack.
#include <QString>

namespace TOSInfo
{
/// name + " " + edition + " (Build " + build + ")" and, when there is a service pack, two blanks + "with " +
/// servicePack; empty parts leave no blanks behind.
[[nodiscard]] QString VersionText(const QString& name, const QString& edition, const QString& build,
                                  const QString& servicePack);
/// This system's line: the product name, no edition, the kernel version as build, no service pack.
[[nodiscard]] QString FillVersionInfo();
} // namespace TOSInfo
