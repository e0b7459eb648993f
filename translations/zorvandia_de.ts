<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>Acerca de ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>El autor de ZORVANDIA</source>
        <translation>Der Autor von ZORVANDIA</translation>
    </message>
    <message>
        <source>Ir a </source>
        <translation>Gehe zu </translation>
    </message>
</context>
<context>
    <name>ComprobarVersion</name>
    <message>
        <source>Consulte más información en </source>
        <translation>Weitere Informationen unter </translation>
    </message>
    <message>
        <source>Error de conexión</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Error de conexión a internet</source>
        <translation>Fehler bei der Internetverbindung</translation>
    </message>
    <message>
        <source>Existe una nueva versión disponible</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>No ha sido posible comprobar la versión.</source>
        <translation>Die Version konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Nueva versión: </source>
        <translation>Neue Version: </translation>
    </message>
    <message>
        <source>Usted ya tiene la última versión.
No hay nueva versión disponible.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>Enlaces</name>
    <message>
        <source>El manual está en:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún visor de PDF instalado para abrir el manual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Abrir la carpeta que lo contiene?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FicherosRecientes</name>
    <message>
        <source>No se encuentra el fichero: </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source> Aciertos</source>
        <translation> Richtigen</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> Tipps)</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Aktuelle Tipps : </translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Berechnung von Garantien und Prozentsätzen nur über die Zahlen</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA CONDICIONADO</source>
        <translation>Garantien über das GEFILTERTE SYSTEM</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA IMPORTADO</source>
        <translation>Garantien über das IMPORTIERTE SYSTEM</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA TOTAL</source>
        <translation>Garantien über das VOLLSYSTEM</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>si </source>
        <translation>bei </translation>
    </message>
</context>
<context>
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>Das Spiel mit %1 Sternen wird beim nächsten Start des Programms verwendet.</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source>Analizando ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estrella fuera de 1..%1: </source>
        <translation>Stern außerhalb von 1..%1: </translation>
    </message>
    <message>
        <source>estrella repetida: </source>
        <translation>doppelter Stern: </translation>
    </message>
    <message>
        <source>número fuera de 1..%1: </source>
        <translation>Zahl außerhalb von 1..%1: </translation>
    </message>
    <message>
        <source>número repetido: </source>
        <translation>doppelte Zahl: </translation>
    </message>
</context>
<context>
    <name>TextosAccesibles</name>
    <message>
        <source>Estrella </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Las flechas mueven; Espacio o Intro marca o desmarca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
</context>
<context>
    <name>TextosForm1</name>
    <message>
        <source>Copiar apuestas</source>
        <translation>Tipps kopieren</translation>
    </message>
</context>
<context>
    <name>frmComprobarVersion</name>
    <message>
        <source>Comprobando ...</source>
        <translation>Wird geprüft ...</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Comprobar versión</source>
        <translation>Version prüfen</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Novedades</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Versión Actual</source>
        <translation>Aktuelle Version</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Zufällig</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Auswerten</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Eine Kombination in ASCII öffnen</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Wie diese Tipps in vergangenen Ziehungen abgeschnitten hätten</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>AUSWERTUNG</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Wertet die Kombination aus</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Wird ausgewertet ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Gewinnsterne</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Erzeugt automatisch eine Gewinnkombination</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Druckt die Kombination</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Druckt einen detaillierten Tippbericht</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Setzt alle Zahlen zurück</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Gewinnzahlen</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Gewinnübersicht</translation>
    </message>
</context>
</TS>
