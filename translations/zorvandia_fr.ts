<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>Ajustes</name>
    <message>
        <source> y no se puede apartar (</source>
        <translation> et ne peut pas être mis de côté (</translation>
    </message>
    <message>
        <source>): se usan los valores por defecto y los ajustes de esta ejecución no se guardan</source>
        <translation>): les valeurs par défaut sont utilisées et les réglages de cette exécution ne seront pas enregistrés</translation>
    </message>
    <message>
        <source>: apartado como </source>
        <translation>: mis de côté sous le nom </translation>
    </message>
    <message>
        <source>: no es un número entero de %1..%2; se usa el valor por defecto</source>
        <translation>: n'est pas un nombre entier dans %1..%2, il est ignoré; la valeur par défaut est utilisée</translation>
    </message>
    <message>
        <source>; se usan los valores por defecto</source>
        <translation>; les valeurs par défaut sont utilisées</translation>
    </message>
    <message>
        <source>el fichero de ajustes </source>
        <translation>le fichier de réglages </translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>pasa de 1 MiB</source>
        <translation>dépasse 1 MiB</translation>
    </message>
    <message>
        <source>se ignora el ajuste </source>
        <translation>le réglage </translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>Au &amp;hasard</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Ouvrir une combinaison en ASCII</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Ce qu'auraient donné ces grilles lors des tirages passés</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>VÉRIFICATEUR</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Vérifie la combinaison</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Vérification ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Étoiles gagnantes</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Génère automatiquement une combinaison gagnante</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Imprime la combinaison</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Imprime un rapport détaillé des grilles</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Réinitialise tous les numéros</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Numéros gagnants</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Résumé des gains</translation>
    </message>
</context>
</TS>
