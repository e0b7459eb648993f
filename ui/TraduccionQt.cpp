#include "ui/TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/Mensajes.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// The translator lives as a child of the application, found by this name.
constexpr auto kNombreTraductor = u"traduccionQt";

}  // namespace

bool AplicarTraduccionQt(Idioma idioma) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    const QString nombre = QString::fromUtf16(kNombreTraductor);
    QTranslator* traductor = app->findChild<QTranslator*>(nombre, Qt::FindDirectChildrenOnly);
    if (!EsEspanol(idioma)) {
        if (traductor) QCoreApplication::removeTranslator(traductor);
        return true;
    }
    if (!traductor) {
        traductor = new QTranslator(app);
        traductor->setObjectName(nombre);
        if (!traductor->load(u"qtbase_es"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete traductor;
            return false;
        }
    }
    QCoreApplication::removeTranslator(traductor);  // installed once, not twice
    QCoreApplication::installTranslator(traductor);
    return true;
}

}  // namespace zorvandia
