package eggclimb.sdk;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/** Finds the SDK method that C++ calls by name, from the types of the arguments it has. */
final class MethodResolver {
    private MethodResolver() {}

    /**
     * The public method of {@code owner} named {@code name} that takes arguments of {@code argTypes}
     * (a null entry stands for a null reference, a primitive class for that primitive); null if none.
     */
    static Method find(Class<?> owner, String name, Class<?>[] argTypes, boolean wantStatic) {
        for (Method method : owner.getMethods()) {
            if (method.getName().equals(name) && Modifier.isStatic(method.getModifiers()) == wantStatic
                    && accepts(method.getParameterTypes(), argTypes)) {
                return method;
            }
        }
        return null;
    }

    /** The JNI type letter of the method's result: 'V', 'Z', 'I', ... or 'L' for any object. */
    static char returnKind(Method method) {
        Class<?> type = method.getReturnType();
        if (!type.isPrimitive()) {
            return 'L';
        }
        if (type == void.class) {
            return 'V';
        }
        if (type == boolean.class) {
            return 'Z';
        }
        if (type == byte.class) {
            return 'B';
        }
        if (type == char.class) {
            return 'C';
        }
        if (type == short.class) {
            return 'S';
        }
        if (type == long.class) {
            return 'J';
        }
        if (type == float.class) {
            return 'F';
        }
        if (type == double.class) {
            return 'D';
        }
        return 'I';
    }

    private static boolean accepts(Class<?>[] parameters, Class<?>[] argTypes) {
        if (parameters.length != argTypes.length) {
            return false;
        }
        for (int i = 0; i < parameters.length; i++) {
            if (!accepts(parameters[i], argTypes[i])) {
                return false;
            }
        }
        return true;
    }

    private static boolean accepts(Class<?> parameter, Class<?> argType) {
        if (argType == null) {
            return !parameter.isPrimitive();
        }
        if (parameter.isPrimitive() || argType.isPrimitive()) {
            return parameter == argType;
        }
        return parameter.isAssignableFrom(argType);
    }
}
