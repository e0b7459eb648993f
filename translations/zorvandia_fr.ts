<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>Acerca de ...</source>
        <translation>À propos de ...</translation>
    </message>
    <message>
        <source>El autor de ZORVANDIA</source>
        <translation>L'auteur de ZORVANDIA</translation>
    </message>
    <message>
        <source>Ir a </source>
        <translation>Aller à </translation>
    </message>
</context>
<context>
    <name>ComprobarVersion</name>
    <message>
        <source>Consulte más información en </source>
        <translation>Plus d'informations sur </translation>
    </message>
    <message>
        <source>Error de conexión</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Error de conexión a internet</source>
        <translation>Erreur de connexion à Internet</translation>
    </message>
    <message>
        <source>Existe una nueva versión disponible</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>No ha sido posible comprobar la versión.</source>
        <translation>Impossible de vérifier la version.</translation>
    </message>
    <message>
        <source>Nueva versión: </source>
        <translation>Nouvelle version: </translation>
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
        <translation>&amp;Retour</translation>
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
        <translation>Fichier introuvable: </translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source> Aciertos</source>
        <translation> bons numéros</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> grilles)</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Grilles actuelles : </translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Calcul des garanties et des pourcentages sur les numéros seulement</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA CONDICIONADO</source>
        <translation>Garanties sur le SYSTÈME FILTRÉ</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA IMPORTADO</source>
        <translation>Garanties sur le SYSTÈME IMPORTÉ</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA TOTAL</source>
        <translation>Garanties sur le SYSTÈME TOTAL</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>si </source>
        <translation>si </translation>
    </message>
</context>
<context>
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>Le jeu à %1 étoiles sera utilisé au prochain démarrage du programme.</translation>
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
        <translation>étoile hors de 1..%1: </translation>
    </message>
    <message>
        <source>estrella repetida: </source>
        <translation>étoile répétée: </translation>
    </message>
    <message>
        <source>número fuera de 1..%1: </source>
        <translation>numéro hors de 1..%1: </translation>
    </message>
    <message>
        <source>número repetido: </source>
        <translation>numéro répété: </translation>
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
        <translation>Étoiles</translation>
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
        <translation>Numéros</translation>
    </message>
</context>
<context>
    <name>TextosForm1</name>
    <message>
        <source>Copiar apuestas</source>
        <translation>Copier les grilles</translation>
    </message>
</context>
<context>
    <name>frmComprobarVersion</name>
    <message>
        <source>Comprobando ...</source>
        <translation>Vérification ...</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Comprobar versión</source>
        <translation>Vérifier la version</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Novedades</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Versión Actual</source>
        <translation>Version actuelle</translation>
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
