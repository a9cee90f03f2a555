package com.orlemo.PXSARVOTH;

/** A local notification that the library asks for; the delay is in milliseconds. */
public record AlarmParam(String title, String message, long delay) {}
