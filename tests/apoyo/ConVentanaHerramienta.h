// A tool window of type V under test: a recording platform, the shared file
// dialogs and a temporary folder for the files it loads and saves. Abrir
// shows a new window in a language (V takes the language, the platform and
// the dialogs); W finds a control, Clic clicks it.
#pragma once

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/DialogosFichero.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/FilasIdiomas.h"

namespace zorvandia::prueba {

template <typename V>
class ConVentanaHerramienta {
  protected:
    QTemporaryDir carpeta;
    PlataformaGrabadora plataforma;
    DialogosFichero dialogos;
    std::unique_ptr<V> ventana;

    [[nodiscard]] bool Abrir(Idioma idioma) {
        plataforma = PlataformaGrabadora{};
        ventana = std::make_unique<V>(idioma, plataforma, dialogos);
        ventana->show();
        return QTest::qWaitForWindowExposed(ventana.get());
    }
    template <typename T = QWidget>
    T* W(const QString& nombre) {
        return Control<T>(ventana.get(), nombre);
    }
    void Clic(const QString& nombre) { QTest::mouseClick(W(nombre), Qt::LeftButton); }
    void Cerrar() { ventana.reset(); }
};

}  // namespace zorvandia::prueba
