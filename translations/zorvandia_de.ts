<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>Ajustes</name>
    <message>
        <source> y no se puede apartar (</source>
        <translation> und kann nicht beiseitegelegt werden (</translation>
    </message>
    <message>
        <source>): se usan los valores por defecto y los ajustes de esta ejecución no se guardan</source>
        <translation>): es werden die Standardwerte verwendet und die Einstellungen dieses Laufs werden nicht gespeichert</translation>
    </message>
    <message>
        <source>: apartado como </source>
        <translation>: beiseitegelegt als </translation>
    </message>
    <message>
        <source>: no es un número entero de %1..%2; se usa el valor por defecto</source>
        <translation> wird ignoriert: keine ganze Zahl von %1..%2; es wird der Standardwert verwendet</translation>
    </message>
    <message>
        <source>; se usan los valores por defecto</source>
        <translation>; es werden die Standardwerte verwendet</translation>
    </message>
    <message>
        <source>el fichero de ajustes </source>
        <translation>die Einstellungsdatei </translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>pasa de 1 MiB</source>
        <translation>ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>se ignora el ajuste </source>
        <translation>die Einstellung </translation>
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
