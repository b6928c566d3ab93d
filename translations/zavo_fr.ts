<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="IDS_SPLIT">
        <source>Split</source>
        <translation>Intermédiaire</translation>
    </message>
    <message id="IDS_BUTTONTEXTON">
        <source>Button Text ON</source>
        <translation>Texte des boutons ACTIVÉ</translation>
    </message>
    <message id="IDS_BUTTONTEXTOFF">
        <source>Button Text OFF</source>
        <translation>Texte des boutons DÉSACTIVÉ</translation>
    </message>
    <message id="IDS_FORMULAERROR">
        <source>Error in formula.</source>
        <translation>Erreur dans la formule.</translation>
    </message>
    <message id="IDS_SETTINGSDAMAGED">
        <source>The settings file was damaged and has been kept as %1. Default settings are used.</source>
        <translation>Le fichier des paramètres était endommagé et a été conservé sous le nom %1. Les paramètres par défaut sont utilisés.</translation>
    </message>
    <message id="IDS_CALC_CENTRELINEDEVIATION">
        <source>Calculating Centre Line Deviation</source>
        <translation>Calcul de l'écart par rapport à la ligne médiane</translation>
    </message>
    <message id="IDS_LINES_LOADED">
        <source>Lines Loaded :</source>
        <translation>Lignes chargées :</translation>
    </message>
</context>
</TS>
