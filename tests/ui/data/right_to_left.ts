<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <translation>لاختيار رقم، اضغط مفتاح إجابتك؛ %1: &quot;%2&quot;، %3: &quot;%4&quot;.</translation>
    </message>
</context>
</TS>
