<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Ajustes</name>
    <message>
        <source> y no se puede apartar (</source>
        <translation> and cannot be set aside (</translation>
    </message>
    <message>
        <source>): se usan los valores por defecto y los ajustes de esta ejecución no se guardan</source>
        <translation>): the defaults are used and this run's settings are not kept</translation>
    </message>
    <message>
        <source>: apartado como </source>
        <translation>: set aside as </translation>
    </message>
    <message>
        <source>: no es un número entero de %1..%2; se usa el valor por defecto</source>
        <translation> is ignored: not a whole number of %1..%2; the default is used</translation>
    </message>
    <message>
        <source>; se usan los valores por defecto</source>
        <translation>; the defaults are used</translation>
    </message>
    <message>
        <source>el fichero de ajustes </source>
        <translation>the settings file </translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>pasa de 1 MiB</source>
        <translation>is larger than 1 MiB</translation>
    </message>
    <message>
        <source>se ignora el ajuste </source>
        <translation>the setting </translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Random</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>Pr&amp;int</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Open ASCII File</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>How these tickets would have done in past draws</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>CHECKER</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Check tickets</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Checking ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Lucky Stars</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Generate random winning numbers and lucky stars</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Print tickets</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Print summary of tickets</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Ini all numbers</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Winning Numbers</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Prizes</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Summary of Prizes</translation>
    </message>
</context>
</TS>
