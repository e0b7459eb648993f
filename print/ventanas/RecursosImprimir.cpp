#include "print/ventanas/RecursosImprimir.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function outside any namespace.
static void RegistrarImprimirQrc() {
    Q_INIT_RESOURCE(imprimir);
}

namespace zorvandia {

void RegistrarRecursosImprimir() {
    static const bool registrados = [] {
        RegistrarImprimirQrc();
        return true;
    }();
    (void)registrados;
}

}  // namespace zorvandia
