// The print windows' pictures, registered by name before their first use (a
// static library's resources are not registered on their own).
#pragma once

namespace zorvandia {

void RegistrarRecursosImprimir();

}  // namespace zorvandia
